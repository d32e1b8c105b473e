#include "games/catalog.h"

namespace games {

std::span<const CatalogRow> Theme2Games() { return {}; }

}  // namespace games
