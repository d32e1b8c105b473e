#pragma once
#include <chrono>
#include <random>

#include "shell/services.h"

namespace shell {

// One generator for the run, seeded once from the clock.
class ClockRandom : public Random {
 public:
  ClockRandom()
      : gen_(static_cast<std::mt19937::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count())) {}
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  std::mt19937 gen_;
};

}  // namespace shell
