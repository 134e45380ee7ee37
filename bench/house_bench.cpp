// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The house's operations for 100 to 10,000 rooms (the largest house there
// can be). The checks run at three sizes in two insertion orders beside their
// baselines, the least work a check can do: one walk over the rooms, reading
// each room, for IsValid and Find; one walk over both houses' rooms side by
// side for Equals. Every benchmark builds its houses anew, the same way, so
// with repetitions in random interleaving a check and its baseline see the
// same memory placements; at the end the program prints each check's median
// time as a ratio to its baseline's. The text of a chain of error objects is
// measured for 1,000 to 100,000 links, with its growth fitted: rendered once
// from memory, as an error is, and rendered again and again. The texts of
// houses, of dates and of chains run beside their yardstick (see
// text_reference.h), which each benchmark of it first holds to the
// library's bytes, and their time is printed as a ratio to its time too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "text_reference.h"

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

// Two equal houses of range(0) rooms, inserted in the usual order
// (range(1) == 0) or shuffled (1), built anew for each run of a benchmark.
// With repetitions and random interleaving (see bench/README.md), a check
// and its baseline run on houses built, and placed in memory, alike.
struct CheckedHouses {
  explicit CheckedHouses(const benchmark::State& state)
      : house(HouseOf(state.range(0), state.range(1) != 0)),
        same(HouseOf(state.range(0), state.range(1) != 0)) {}

  CHouse house;
  CHouse same;
};

// The baseline of IsValid and Find: reads each room's area once.
void BM_Walk(benchmark::State& state) {
  const CheckedHouses houses(state);
  const std::list<CRoom>& rooms = houses.house.GetRooms();
  for (auto _ : state) {
    int nSum = 0;
    for (const CRoom& room : rooms) {
      nSum += room.GetArea();
    }
    benchmark::DoNotOptimize(nSum);
  }
}

// The baseline of Equals: reads each room's area of both houses, walking
// them side by side.
void BM_WalkBoth(benchmark::State& state) {
  const CheckedHouses houses(state);
  const std::list<CRoom>& rooms = houses.house.GetRooms();
  const std::list<CRoom>& others = houses.same.GetRooms();
  for (auto _ : state) {
    int nSum = 0;
    auto itRoom = rooms.begin();
    auto itOther = others.begin();
    for (; itRoom != rooms.end() && itOther != others.end();
         ++itRoom, ++itOther) {
      nSum += itRoom->GetArea() + itOther->GetArea();
    }
    for (; itRoom != rooms.end(); ++itRoom) {
      nSum += itRoom->GetArea();
    }
    for (; itOther != others.end(); ++itOther) {
      nSum += itOther->GetArea();
    }
    benchmark::DoNotOptimize(nSum);
  }
}

// The reads that any exact check of two houses must do besides walking
// them: the number and the area of every room of both, each pair turned
// into the room's place among the 10,000 valid ones (summed here, not kept).
// Its ratio to BM_WalkBoth shows what the reads cost beyond the walk; what
// Equals costs beyond this is the keeping of its two sets of places.
void BM_WalkBothReading(benchmark::State& state) {
  const CheckedHouses houses(state);
  const std::list<CRoom>& rooms = houses.house.GetRooms();
  const std::list<CRoom>& others = houses.same.GetRooms();
  const auto place = [](const CRoom& room) {
    return static_cast<unsigned>(room.GetNumberOfRoom() - 1) * 100U +
           static_cast<unsigned>(room.GetArea() - 1);
  };
  for (auto _ : state) {
    unsigned nSum = 0;
    auto itRoom = rooms.begin();
    auto itOther = others.begin();
    for (; itRoom != rooms.end() && itOther != others.end();
         ++itRoom, ++itOther) {
      nSum += place(*itRoom) ^ place(*itOther);
    }
    benchmark::DoNotOptimize(nSum);
  }
}

void BM_FindMissing(benchmark::State& state) {
  const CheckedHouses houses(state);
  const CHouse& house = houses.house;
  const CRoom missing(100, 101);  // not stored: a full walk
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.Find(missing));
  }
}

void BM_IsValid(benchmark::State& state) {
  const CheckedHouses houses(state);
  const CHouse& house = houses.house;
  for (auto _ : state) {
    benchmark::DoNotOptimize(house.IsValid());
  }
}

void BM_Equals(benchmark::State& state) {
  const CheckedHouses houses(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(houses.house.Equals(houses.same));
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

// The yardstick's calls of the design, behind a pointer whose target the
// compiler cannot know: each of them takes a virtual call, as in the
// library.
const reference::Design& DesignUnknown() {
  static const reference::Design kDesign;
  const reference::Design* pDesign = &kDesign;
  benchmark::DoNotOptimize(pDesign);
  return *pDesign;
}

// Runs the yardstick `text` of `object`, after holding it to the library's
// text `expected`: a yardstick that writes other bytes is no measure.
template <typename Object, typename Reference>
void MeasureReference(benchmark::State& state, const Object& object,
                      const std::string& expected, Reference text) {
  if (text(object) != expected) {
    state.SkipWithError("the yardstick writes other bytes than the library");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(text(object));
  }
}

void BM_ToStringReference(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  const reference::Design& design = DesignUnknown();
  MeasureReference(state, house, house.ToString(),
                   [&](const CHouse& h) { return design.HouseText(h); });
  state.SetComplexityN(state.range(0));
}

void BM_GetDebugInfoReference(benchmark::State& state) {
  const CHouse house = HouseOf(state.range(0));
  const reference::Design& design = DesignUnknown();
  MeasureReference(state, house, house.GetDebugInfo(),
                   [&](const CHouse& h) { return design.HouseDebugText(h); });
  state.SetComplexityN(state.range(0));
}

// 1,000 valid dates, their parts of one and two digits, and years of two to
// six digits.
std::vector<CDate> Dates() {
  std::vector<CDate> dates;
  std::mt19937 random(1);
  for (int i = 0; i < 1000; ++i) {
    const auto part = [&](unsigned nLeast, unsigned nMost) {
      return std::uniform_int_distribution<unsigned>(nLeast, nMost)(random);
    };
    dates.emplace_back(part(1, 28), part(1, 12), part(10, 999999), part(0, 23),
                       part(0, 59), part(0, 59));
  }
  return dates;
}

// The texts of the 1,000 dates, one at a time, by `text`.
template <typename Render>
void RenderDates(benchmark::State& state, Render text) {
  const std::vector<CDate> dates = Dates();
  for (auto _ : state) {
    for (const CDate& date : dates) {
      benchmark::DoNotOptimize(text(date));
    }
  }
}

// The same by the yardstick `text`, after holding it to the library's
// texts `expected` of each date.
template <typename Reference, typename Library>
void RenderDatesReference(benchmark::State& state, Reference text,
                          Library expected) {
  for (const CDate& date : Dates()) {
    if (text(date) != expected(date)) {
      state.SkipWithError("the yardstick writes other bytes than the library");
      return;
    }
  }
  RenderDates(state, text);
}

void BM_DateToString(benchmark::State& state) {
  RenderDates(state, [](const CDate& date) { return date.ToString(); });
}

void BM_DateToStringReference(benchmark::State& state) {
  const reference::Design& design = DesignUnknown();
  RenderDatesReference(
      state, [&](const CDate& date) { return design.DateText(date); },
      [](const CDate& date) { return date.ToString(); });
}

void BM_DateGetDebugInfo(benchmark::State& state) {
  RenderDates(state, [](const CDate& date) { return date.GetDebugInfo(); });
}

void BM_DateGetDebugInfoReference(benchmark::State& state) {
  const reference::Design& design = DesignUnknown();
  RenderDatesReference(
      state, [&](const CDate& date) { return design.DateDebugText(date); },
      [](const CDate& date) { return date.GetDebugInfo(); });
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

// A chain of n error objects, each the source of the next, that ends in a
// room. It holds its objects where they stay while a benchmark runs.
class Chain {
 public:
  explicit Chain(std::size_t n) : m_links(n, CException("", nullptr)) {
    m_links[0].Copy(CException("CHouse::Insert: out of memory", &m_room));
    for (std::size_t i = 1; i < n; ++i) {
      m_links[i].Copy(
          CException("CHouse::Insert: out of memory", &m_links[i - 1]));
    }
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  ~Chain() = default;

  [[nodiscard]] const CException& Head() const { return m_links.back(); }

 private:
  CRoom m_room{10, 20};
  std::vector<CException> m_links;
};

// Sets the growth's length and the counter "link", the time per link.
void CountLinks(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["link"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

// Writes one byte in every 64 of a buffer larger than the caches of common
// machines, so that what was read before is read from memory again.
void EvictCaches(std::vector<char>& buffer) {
  for (std::size_t i = 0; i < buffer.size(); i += 64) {
    ++buffer[i];
  }
  benchmark::ClobberMemory();
}

// The text of a chain of range(0) links as an error is rendered: once, its
// objects no longer in the caches. The text is kept, as a caller keeps it,
// until the next one replaces it.
void BM_ChainToString(benchmark::State& state) {
  const Chain chain(static_cast<std::size_t>(state.range(0)));
  std::vector<char> evict(std::size_t{64} << 20);
  std::string text;
  for (auto _ : state) {
    state.PauseTiming();
    EvictCaches(evict);
    state.ResumeTiming();
    text = chain.Head().ToString();
    benchmark::DoNotOptimize(text.data());
  }
  CountLinks(state);
}

// The same text made again and again, the chain in the caches as far as it
// fits: the time per link rises as the chain outgrows them.
void BM_ChainToStringRepeated(benchmark::State& state) {
  const Chain chain(static_cast<std::size_t>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    text = chain.Head().ToString();
    benchmark::DoNotOptimize(text.data());
  }
  CountLinks(state);
}

// The yardstick of BM_ChainToStringRepeated.
void BM_ChainToStringReference(benchmark::State& state) {
  const Chain chain(static_cast<std::size_t>(state.range(0)));
  const reference::Design& design = DesignUnknown();
  const CException& head = chain.Head();
  std::string text;
  if (design.ChainText(head) != head.ToString()) {
    state.SkipWithError("the yardstick writes other bytes than the library");
  }
  for (auto _ : state) {
    text = design.ChainText(head);
    benchmark::DoNotOptimize(text.data());
  }
  CountLinks(state);
}

constexpr long kFewest = 100;
constexpr long kMost = 10000;

// The checks and their baselines: 100, 1,000 and 10,000 rooms, in both
// insertion orders.
void AtThreeSizes(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{kFewest, 1000, kMost}, {0, 1}})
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

// Chains of 1,000 to 100,000 error objects, in steps of 1, 2 and 5 times a
// power of ten, with the growth's order fitted.
void AcrossChainLengths(benchmark::internal::Benchmark* b) {
  for (const long nLinks : {1000, 2000, 5000, 10000, 20000, 50000, 100000}) {
    b->Arg(nLinks);
  }
  b->Complexity()->Unit(benchmark::kMicrosecond);
}

// The same, each run a fixed number of renders: evicting the caches before
// each takes far longer than the render.
void AcrossChainLengthsCold(benchmark::internal::Benchmark* b) {
  AcrossChainLengths(b);
  b->Iterations(40);
}

BENCHMARK(BM_Walk)->Apply(AtThreeSizes);
BENCHMARK(BM_WalkBoth)->Apply(AtThreeSizes);
BENCHMARK(BM_WalkBothReading)->Apply(AtThreeSizes);
BENCHMARK(BM_FindMissing)->Apply(AtThreeSizes);
BENCHMARK(BM_IsValid)->Apply(AtThreeSizes);
BENCHMARK(BM_Equals)->Apply(AtThreeSizes);
BENCHMARK(BM_Insert)->Apply(AcrossHouseSizes);
BENCHMARK(BM_ToString)->Apply(AcrossHouseSizes);
BENCHMARK(BM_GetDebugInfo)->Apply(AcrossHouseSizes);
BENCHMARK(BM_ToStringReference)->Apply(AcrossHouseSizes);
BENCHMARK(BM_GetDebugInfoReference)->Apply(AcrossHouseSizes);
BENCHMARK(BM_DateToString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateToStringReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateGetDebugInfo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateGetDebugInfoReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Copy)->Apply(AcrossHouseSizes);
BENCHMARK(BM_ChainToString)->Apply(AcrossChainLengthsCold);
BENCHMARK(BM_ChainToStringRepeated)->Apply(AcrossChainLengths);
BENCHMARK(BM_ChainToStringReference)->Apply(AcrossChainLengths);

// Pairs of benchmarks: what is measured, and what it is measured against.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The console's report, and after it each check's time as a ratio to its
// baseline's and each text's to its yardstick's, for the same arguments:
// the medians when the run has repetitions, otherwise the times of the
// single runs. The times are the process's CPU times, so that on a busy
// machine the time that other processes take is left out.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool bMedian =
          run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool bSingle =
          run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      m_bFailed = m_bFailed || run.error_occurred;
      if (!run.error_occurred && (bMedian || bSingle)) {
        m_times[run.run_name.function_name][run.run_name.args] =
            run.GetAdjustedCPUTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintRatios("Ratio of each check to its baseline:",
                {{"BM_IsValid", "BM_Walk"},
                 {"BM_FindMissing", "BM_Walk"},
                 {"BM_Equals", "BM_WalkBoth"},
                 {"BM_WalkBothReading", "BM_WalkBoth"}});
    PrintRatios("Ratio of each text to its yardstick:",
                {{"BM_ToString", "BM_ToStringReference"},
                 {"BM_GetDebugInfo", "BM_GetDebugInfoReference"},
                 {"BM_DateToString", "BM_DateToStringReference"},
                 {"BM_DateGetDebugInfo", "BM_DateGetDebugInfoReference"},
                 {"BM_ChainToStringRepeated", "BM_ChainToStringReference"}});
  }

  // Whether a benchmark failed, a yardstick that writes other bytes among
  // them.
  [[nodiscard]] bool Failed() const { return m_bFailed; }

 private:
  void PrintRatios(const char* title, const Pairs& pairs) {
    int nFirst = 0;
    int nSecond = 0;
    for (const auto& [first, second] : pairs) {
      nFirst = std::max(nFirst, static_cast<int>(first.size()));
      nSecond = std::max(nSecond, static_cast<int>(second.size()));
    }
    std::printf("\n%s\n", title);
    for (const auto& [first, second] : pairs) {
      const auto& baselines = m_times[second];
      for (const auto& [args, dTime] : m_times[first]) {
        const auto itBaseline = baselines.find(args);
        if (itBaseline != baselines.end() && itBaseline->second > 0) {
          std::printf("%-*s / %-*s %-24s %6.3f\n", nFirst, first.c_str(),
                      nSecond, second.c_str(), args.c_str(),
                      dTime / itBaseline->second);
        }
      }
    }
  }

  // Times by benchmark and arguments.
  std::map<std::string, std::map<std::string, double>> m_times;
  bool m_bFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.Failed() ? 1 : 0;
}
