#pragma once
#include <memory>
#include <variant>

#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "games/kinds/pairs.h"

namespace games {

// A game that is a kind of its own: it is made by its own function.
struct OwnKind {
  std::unique_ptr<Game> (*make)(GameScreen& screen);
};

// The engines a catalog row can name. A row holds one engine's Spec; the engine is made from
// it, so a game of an existing kind is data only.
template <class... Engine>
struct Engines {
  using Spec = std::variant<OwnKind, typename Engine::Spec...>;

  static std::unique_ptr<Game> Make(GameScreen& screen, const Spec& spec) {
    return std::visit([&screen](const auto& s) { return Build(screen, s); }, spec);
  }

 private:
  static std::unique_ptr<Game> Build(GameScreen& screen, const OwnKind& own) { return own.make(screen); }
  template <class S>
  static std::unique_ptr<Game> Build(GameScreen& screen, const S& spec) {
    return MakeEngine<S, Engine...>(screen, spec);
  }
  template <class S, class E, class... Rest>
  static std::unique_ptr<Game> MakeEngine(GameScreen& screen, const S& spec) {
    if constexpr (std::is_same_v<S, typename E::Spec>)
      return std::make_unique<E>(screen, spec);
    else
      return MakeEngine<S, Rest...>(screen, spec);
  }
};

// One line per engine.
using Registry = Engines<kinds::Choose, kinds::Drag, kinds::Pairs>;
using KindSpec = Registry::Spec;

}  // namespace games
