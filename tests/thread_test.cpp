// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Const operations on shared objects may run in many threads at once, while
// other threads read the clock. Run under ThreadSanitizer, this shows any
// hidden shared state; anywhere, every thread must see the same results.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace {

constexpr int kReaders = 8;
constexpr int kClockReaders = 4;
// Eight readers of 200 rounds make 1600 comparisons, while four clock readers make 800 rounds of
// their own.
constexpr int kRounds = 200;

// The results of every const operation on the shared objects.
struct Results {
  // Read fills these fields by position from a braced list, so their order here must match the
  // order there. A new field also has to be added to Tied, or it is never compared.
  std::string houseText, houseDump, smallText, roomText, officeDump;
  std::string errorText, errorDump;
  bool houseValid, houseEqualsSmall, smallEqualsHouse, houseIsEqualSmall;
  bool roomIsEqualOffice, errorValid, found, missing;

  auto Tied() const {
    // std::tie builds a tuple of references, so comparing two Results copies no strings.
    return std::tie(houseText, houseDump, smallText, roomText, officeDump,
                    errorText, errorDump, houseValid, houseEqualsSmall,
                    smallEqualsHouse, houseIsEqualSmall, roomIsEqualOffice,
                    errorValid, found, missing);
  }
  bool operator==(const Results& o) const { return Tied() == o.Tied(); }
};

struct Shared {
  // Fixed dates keep the rendered text the same in every run. The house is declared before error,
  // which takes its address, so it is already constructed by then.
  CHouse house{CDate(27, 12, 1978, 0, 0, 0)};
  CHouse small{CDate(27, 12, 1978, 0, 0, 0)};
  CRoom room{10, 20};
  CCashOffice office{10, 20, 1};
  CException error{"CHouse::Insert: out of memory", &house};

  Shared() {
    for (int number = 1; number <= 50; ++number) {
      house.Insert(CRoom(number, number));
    }
    // The small house holds just 1/1, which the big one holds too. That makes Equals one-sided:
    // house.Equals(small) is true and small.Equals(house) is false.
    small.Insert(CRoom(1, 1));
  }

  Results Read() const {
    const CBasicClass& base = error;
    // Each room in the house has equal number and area, so 25/25 is found and 25/26 is not.
    return {house.ToString(),         house.GetDebugInfo(),
            small.ToString(),         room.ToString(),
            office.GetDebugInfo(),    base.ToString(),
            base.GetDebugInfo(),      house.IsValid(),
            house.Equals(small),      small.Equals(house),
            house.IsEqual(&small),    room.IsEqual(&office),
            error.IsValid(),          house.Find(CRoom(25, 25)),
            house.Find(CRoom(25, 26))};
  }
};

TEST(Threads, ConstOperationsOnSharedObjectsAgree) {
  const Shared shared;
  // The reference result is read before any thread starts, so no other thread can have influenced
  // it.
  const Results expected = shared.Read();
  // These assertions come before the threads are created: a failed ASSERT returns from the test,
  // and destroying a joinable std::thread ends the process.
  ASSERT_TRUE(expected.houseValid);
  ASSERT_TRUE(expected.houseEqualsSmall);
  ASSERT_FALSE(expected.smallEqualsHouse);
  ASSERT_TRUE(expected.found);
  ASSERT_FALSE(expected.missing);

  // Several threads may increment these counters at once, hence the atomics; the expectations are
  // checked on the main thread.
  std::atomic<int> disagreements{0};
  std::atomic<int> invalidDates{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kReaders; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        if (!(shared.Read() == expected)) {
          ++disagreements;
        }
      }
    });
  }
  for (int i = 0; i < kClockReaders; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        const CDate now;
        const CHouse founded;
        if (!now.IsValid() || founded.ToString().empty()) {
          ++invalidDates;
        }
      }
    });
  }
  // Joining comes before the counters are read, so the totals are final, and before the objects
  // that the lambdas capture by reference go out of scope.
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(disagreements.load(), 0);
  EXPECT_EQ(invalidDates.load(), 0);
}

}  // namespace
