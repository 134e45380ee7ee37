// The house's operations for 100 to 10,000 rooms (the largest house there can
// be), beside the plain pairwise scans that IsValid and Equals replace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

namespace {

const CDate kFounded(27, 12, 1978, 0, 0, 0);

// n distinct valid rooms, in the order of insertion.
std::vector<CRoom> Rooms(long n) {
  std::vector<CRoom> rooms;
  for (int i = 0; i < static_cast<int>(n); ++i) {
    rooms.emplace_back(i % 100 + 1, i / 100 + 1);
  }
  return rooms;
}

CHouse HouseOf(long n) {
  CHouse house(kFounded);
  for (const CRoom& room : Rooms(n)) {
    house.Insert(room);
  }
  return house;
}

std::list<CRoom> ListOf(long n) {
  const std::vector<CRoom> rooms = Rooms(n);
  return {rooms.begin(), rooms.end()};
}

// The pairwise validity scan: every room against every room after it.
bool PairwiseValid(const std::list<CRoom>& rooms) {
  for (auto room = rooms.begin(); room != rooms.end(); ++room) {
    if (!room->IsValid() ||
        std::any_of(std::next(room), rooms.end(), [&room](const CRoom& later) {
          return later.Equals(*room);
        })) {
      return false;
    }
  }
  return true;
}

// The scanning containment test: every wanted room looked for one by one.
bool ScanContainsAll(const std::list<CRoom>& rooms,
                     const std::list<CRoom>& wanted) {
  return std::all_of(wanted.begin(), wanted.end(), [&rooms](const CRoom& w) {
    return std::any_of(rooms.begin(), rooms.end(),
                       [&w](const CRoom& r) { return r.Equals(w); });
  });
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

void BM_Find(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  const CRoom missing(100, 101);  // not stored: a full scan
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.Find(missing));
  }
  state.SetComplexityN(state.range(0));
}

void BM_IsValid(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.IsValid());
  }
  state.SetComplexityN(state.range(0));
}

void BM_PairwiseValidBaseline(benchmark::State& state) {
  const std::list<CRoom> rooms = ListOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(PairwiseValid(rooms));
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

void BM_Equals(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  const CHouse same = HouseOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.Equals(same));
  }
  state.SetComplexityN(state.range(0));
}

void BM_ScanEqualsBaseline(benchmark::State& state) {
  const std::list<CRoom> rooms = ListOf(state.range(0));
  const std::list<CRoom> same = ListOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScanContainsAll(rooms, same));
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

BENCHMARK(BM_Insert)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();
BENCHMARK(BM_Find)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();
BENCHMARK(BM_IsValid)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();
BENCHMARK(BM_PairwiseValidBaseline)
    ->RangeMultiplier(2)
    ->Range(kFewest, kMost)
    ->Complexity();
BENCHMARK(BM_ToString)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();
BENCHMARK(BM_GetDebugInfo)
    ->RangeMultiplier(2)
    ->Range(kFewest, kMost)
    ->Complexity();
BENCHMARK(BM_Equals)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();
BENCHMARK(BM_ScanEqualsBaseline)
    ->RangeMultiplier(2)
    ->Range(kFewest, kMost)
    ->Complexity();
BENCHMARK(BM_Copy)->RangeMultiplier(2)->Range(kFewest, kMost)->Complexity();

}  // namespace

BENCHMARK_MAIN();
