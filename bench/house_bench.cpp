// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The house's operations for 100 to 10,000 rooms (the largest house there
// can be), and its checks at 10,000 rooms in two insertion orders beside a
// Find of a missing room, which reads every room once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

namespace {

const CDate kFounded(27, 12, 1978, 0, 0, 0);

// n distinct valid rooms: numbers running through their range for each area
// (the usual order), or those rooms shuffled.
std::vector<CRoom> Rooms(long n, bool bShuffled = false) {
  std::vector<CRoom> rooms;
  for (int i = 0; i < static_cast<int>(n); ++i) {
    rooms.emplace_back(i % 100 + 1, i / 100 + 1);
  }
  if (bShuffled) {
    std::shuffle(rooms.begin(), rooms.end(), std::mt19937(1));
  }
  return rooms;
}

CHouse HouseOf(long n, bool bShuffled = false) {
  CHouse house(kFounded);
  for (const CRoom& room : Rooms(n, bShuffled)) {
    house.Insert(room);
  }
  return house;
}

// The house that a check runs on: range(0) rooms, inserted in the usual
// order (range(1) == 0) or shuffled (1).
CHouse CheckedHouse(const benchmark::State& state) {
  return HouseOf(state.range(0), state.range(1) != 0);
}

void BM_FindMissing(benchmark::State& state) {
  const CHouse house = CheckedHouse(state);
  const CRoom missing(100, 101);  // not stored: a full walk
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.Find(missing));
  }
}

void BM_IsValid(benchmark::State& state) {
  const CHouse house = CheckedHouse(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.IsValid());
  }
}

void BM_Equals(benchmark::State& state) {
  const CHouse house = CheckedHouse(state);
  const CHouse same = CheckedHouse(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.Equals(same));
  }
}

void BM_Insert(benchmark::State& state) {
  const std::vector<CRoom> rooms = Rooms(state.range(0));
  for (auto _ : state) {
    CHouse house(kFounded);
    for (const CRoom& room : rooms) {
      benchmark::DoNotOptimize(house.Insert(room));
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_ToString(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.ToString());
  }
  state.SetComplexityN(state.range(0));
}

void BM_GetDebugInfo(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.GetDebugInfo());
  }
  state.SetComplexityN(state.range(0));
}

void BM_Copy(benchmark::State& state) {
  const CHouse source = HouseOf(state.range(0));
  for (auto _ : state) {
    CHouse house(kFounded);
    house.Copy(source);
    benchmark::DoNotOptimize(&house);
  }
  state.SetComplexityN(state.range(0));
}

constexpr long kFewest = 100;
constexpr long kMost = 10000;

// The checks: the largest house, in both insertion orders.
void AtTheLargestHouse(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{kMost}, {0, 1}})
      ->ArgNames({"rooms", "shuffled"})
      ->Unit(benchmark::kMicrosecond);
}

// The other operations: growing houses, with the growth's order fitted.
void AcrossHouseSizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)
      ->Range(kFewest, kMost)
      ->Complexity()
      ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FindMissing)->Apply(AtTheLargestHouse);
BENCHMARK(BM_IsValid)->Apply(AtTheLargestHouse);
BENCHMARK(BM_Equals)->Apply(AtTheLargestHouse);
BENCHMARK(BM_Insert)->Apply(AcrossHouseSizes);
BENCHMARK(BM_ToString)->Apply(AcrossHouseSizes);
BENCHMARK(BM_GetDebugInfo)->Apply(AcrossHouseSizes);
BENCHMARK(BM_Copy)->Apply(AcrossHouseSizes);

}  // namespace

BENCHMARK_MAIN();
