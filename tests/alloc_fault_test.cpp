// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Fails allocations one by one during each operation that allocates, and
// checks that std::bad_alloc reaches the caller, that the house is left as it
// was and that nothing leaks. The global allocation functions are replaced
// for the whole executable; they fail only while a FailingAllocations is in
// scope.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace {

bool g_bArmed = false;
bool g_bFailOnward = false;
long g_nFailAt = 0;
long g_nNext = 0;
long g_nFired = 0;    // failures thrown as std::bad_alloc
long g_nRefused = 0;  // failures of the nothrow forms, returned as null
long g_nLive = 0;

// Returns whether the allocation that is asked for now is to fail.
bool NextFails() {
  if (!g_bArmed) {
    return false;
  }
  const long nIndex = g_nNext++;
  return nIndex == g_nFailAt || (g_bFailOnward && nIndex > g_nFailAt);
}

// A block of the C heap of nBytes aligned to nAlign, or null.
void* HeapBlock(std::size_t nBytes, std::size_t nAlign) {
  if (nAlign <= alignof(std::max_align_t)) {
    return std::malloc(nBytes);
  }
#ifdef _WIN32
  return _aligned_malloc(nBytes, nAlign);
#else
  void* p = nullptr;
  return posix_memalign(&p, nAlign, nBytes) == 0 ? p : nullptr;
#endif
}

// Frees a block that HeapBlock gave for the alignment nAlign.
void FreeHeapBlock(void* p, std::size_t nAlign) {
#ifdef _WIN32
  if (nAlign > alignof(std::max_align_t)) {
    _aligned_free(p);
    return;
  }
#else
  static_cast<void>(nAlign);
#endif
  std::free(p);
}

// Allocates from the C heap, counting the live blocks.
void* AllocateBlock(std::size_t nSize, std::size_t nAlign) {
  void* p = HeapBlock(nSize == 0 ? 1 : nSize, nAlign);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  ++g_nLive;
  return p;
}

void* Allocate(std::size_t nSize, std::size_t nAlign) {
  if (NextFails()) {
    ++g_nFired;
    throw std::bad_alloc();
  }
  return AllocateBlock(nSize, nAlign);
}

// The nothrow forms fail by returning null, which their callers expect and
// handle (a merge sort falls back to sorting in place), so such a failure is
// not one that must reach the caller.
void* AllocateOrNull(std::size_t nSize, std::size_t nAlign) noexcept {
  if (NextFails()) {
    ++g_nRefused;
    return nullptr;
  }
  try {
    return AllocateBlock(nSize, nAlign);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Release(void* p, std::size_t nAlign = 0) noexcept {
  if (p != nullptr) {
    --g_nLive;
    FreeHeapBlock(p, nAlign);
  }
}

// Fails allocation number nFailAt (counted from 0) while in scope, and with
// bOnward every allocation after it too.
class FailingAllocations {
 public:
  FailingAllocations(long nFailAt, bool bOnward) {
    g_nFailAt = nFailAt;
    g_bFailOnward = bOnward;
    g_nNext = 0;
    g_bArmed = true;
  }
  ~FailingAllocations() { g_bArmed = false; }
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace

void* operator new(std::size_t n) { return Allocate(n, 0); }
void* operator new[](std::size_t n) { return Allocate(n, 0); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return AllocateOrNull(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return AllocateOrNull(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a,
                   const std::nothrow_t&) noexcept {
  return AllocateOrNull(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a,
                     const std::nothrow_t&) noexcept {
  return AllocateOrNull(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t a) noexcept {
  Release(p, static_cast<std::size_t>(a));
}
void operator delete[](void* p, std::align_val_t a) noexcept {
  Release(p, static_cast<std::size_t>(a));
}
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
  Release(p, static_cast<std::size_t>(a));
}
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept {
  Release(p, static_cast<std::size_t>(a));
}
void operator delete(void* p, std::align_val_t a,
                     const std::nothrow_t&) noexcept {
  Release(p, static_cast<std::size_t>(a));
}
void operator delete[](void* p, std::align_val_t a,
                       const std::nothrow_t&) noexcept {
  Release(p, static_cast<std::size_t>(a));
}

namespace {

const CDate kFounded(27, 12, 1978, 0, 0, 0);

// A house on `date` with rooms 1/1, 2/2, ... n/n.
CHouse HouseWith(int nRooms, const CDate& date = kFounded) {
  CHouse house(date);
  for (int n = 1; n <= nRooms; ++n) {
    house.Insert(CRoom(n, n));
  }
  return house;
}

// One operation under test. `run` performs it on `house` (allocations armed)
// and returns its text result, if any; `outcome` tells, once it completed and
// with allocations no longer armed, the state to compare with `expected`.
// Some operations need no allocation at all: their sweep shows that they
// complete with every allocation failing.
struct Operation {
  const char* label;
  bool bAllocates;
  std::function<CHouse()> makeHouse;
  std::function<std::string(CHouse& house)> run;
  std::function<std::string(const CHouse& house, const std::string& result)>
      outcome;
  std::string expected;
};

// The house after the operation, as its dump shows it.
std::string DumpOf(const CHouse& house, const std::string&) {
  return house.GetDebugInfo();
}
// The text the operation returned.
std::string ResultOf(const CHouse&, const std::string& result) {
  return result;
}

// For N = 0, 1, 2, ... fails the Nth allocation of the operation (with
// bOnward every later one too) until the operation completes with no
// allocation failed; returns N then, the number of fault points.
long Sweep(const Operation& op, bool bOnward) {
  constexpr long kGiveUp = 100000;
  long nFailAt = 0;
  for (; nFailAt < kGiveUp; ++nFailAt) {
    CHouse house = op.makeHouse();
    const std::string before = house.GetDebugInfo();
    const long nLive = g_nLive;
    const long nFired = g_nFired;
    const long nRefused = g_nRefused;
    std::string result;
    bool bThrew = false;
    {
      const FailingAllocations failing(nFailAt, bOnward);
      try {
        result = op.run(house);
      } catch (const std::bad_alloc&) {
        bThrew = true;
      }
    }
    if (bThrew) {
      EXPECT_GT(g_nFired, nFired) << op.label;
      EXPECT_EQ(house.GetDebugInfo(), before)
          << op.label << ", fault point " << nFailAt;
      EXPECT_EQ(g_nLive, nLive) << op.label << " leaked at " << nFailAt;
      continue;
    }
    EXPECT_EQ(g_nFired, nFired)
        << op.label << ": a fault was swallowed at " << nFailAt;
    EXPECT_EQ(op.outcome(house, result), op.expected)
        << op.label << " completed wrongly with fault point " << nFailAt;
    if (g_nRefused == nRefused) {
      break;  // no allocation failed: every fault point has been tried
    }
  }
  EXPECT_LT(nFailAt, kGiveUp) << op.label << " never completed";
  if (op.bAllocates) {
    EXPECT_GT(nFailAt, 0) << op.label << ": no fault fired";
  } else {
    EXPECT_EQ(nFailAt, 0) << op.label << " allocates";
  }
  return nFailAt;
}

std::vector<Operation> Operations() {
  const CDate otherDate(1, 1, 2000, 0, 0, 0);
  const CHouse empty(otherDate);
  const CHouse three = HouseWith(3, otherDate);
  CHouse fourAfterInsert = HouseWith(3);
  fourAfterInsert.Insert(CRoom(50, 60));
  static const CHouse source = HouseWith(2);  // outlives the operations
  const CException error("CHouse::Insert: out of memory", &source);

  std::vector<Operation> ops;
  ops.push_back({"Insert", true, [] { return HouseWith(3); },
                 [](CHouse& house) {
                   house.Insert(CRoom(50, 60));
                   return std::string();
                 },
                 DumpOf, fourAfterInsert.GetDebugInfo()});
  // Only the rooms beyond the receiver's count are allocated.
  static const struct {
    const char* label;
    int nRooms;
    bool bAllocates;
  } copies[] = {{"Copy onto a smaller house", 1, true},
                {"Copy onto an equal house", 3, false},
                {"Copy onto a larger house", 6, false}};
  for (const auto& copy : copies) {
    const int nRooms = copy.nRooms;
    ops.push_back({copy.label, copy.bAllocates,
                   [nRooms] { return HouseWith(nRooms); },
                   [three](CHouse& house) {
                     house.Copy(three);
                     return std::string();
                   },
                   DumpOf, three.GetDebugInfo()});
  }
  ops.push_back({"Copy from an empty house", false, [] { return HouseWith(3); },
                 [empty](CHouse& house) {
                   house.Copy(empty);
                   return std::string();
                 },
                 DumpOf, empty.GetDebugInfo()});
  ops.push_back({"copy construction", true, [] { return HouseWith(3); },
                 [](CHouse& house) {
                   const CHouse copy(house);
                   return copy.GetDebugInfo();
                 },
                 ResultOf, HouseWith(3).GetDebugInfo()});
  ops.push_back({"house ToString", true, [] { return HouseWith(3); },
                 [](CHouse& house) { return house.ToString(); }, ResultOf,
                 HouseWith(3).ToString()});
  ops.push_back({"house GetDebugInfo", true, [] { return HouseWith(3); },
                 [](CHouse& house) { return house.GetDebugInfo(); }, ResultOf,
                 HouseWith(3).GetDebugInfo()});
  ops.push_back({"error ToString", true, [] { return HouseWith(2); },
                 [error](CHouse&) { return error.ToString(); }, ResultOf,
                 error.ToString()});
  ops.push_back({"error GetDebugInfo", true, [] { return HouseWith(2); },
                 [error](CHouse&) { return error.GetDebugInfo(); }, ResultOf,
                 error.GetDebugInfo()});
  return ops;
}

// The number of allocations that `check` asks for.
long AllocationsDuring(const std::function<bool()>& check, bool& result) {
  const FailingAllocations counting(std::numeric_limits<long>::max(), false);
  result = check();
  return g_nNext;
}

// Whether the allocation functions above see the allocations of both the
// library and the C++ runtime. On Windows a DLL, the library's or the C++
// runtime's, allocates with the functions it was linked with, never with a
// program's replacements; elsewhere the replacements reach every part.
bool ReplacementsReachEverything() {
  const std::string text(64, 'x');  // longer than a short string's buffer
  std::string copy;
  CHouse house(kFounded);
  const FailingAllocations counting(std::numeric_limits<long>::max(), false);
  copy = text;  // the C++ runtime's own code
  const long nRuntime = g_nNext;
  house.Insert(CRoom(1, 1));  // the library's
  return nRuntime > 0 && g_nNext > nRuntime;
}

// Runs only where the replacements reach everything: on Windows, where the
// library and the C++ runtime are linked statically.
class ReachedAllocations : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    if (!ReplacementsReachEverything()) {
      GTEST_SKIP() << "this program's operator new does not reach the "
                      "allocations of a DLL (the library's or the C++ "
                      "runtime's) on Windows: link both statically";
    }
#else
    ASSERT_TRUE(ReplacementsReachEverything());
#endif
  }
};
class Allocation : public ReachedAllocations {};
class AllocationFailure : public ReachedAllocations {};

// The checks of a house neither allocate nor throw, however many rooms it
// holds.
TEST_F(Allocation, HouseChecksAllocateNothing) {
  CHouse full(kFounded);
  for (int number = 1; number <= 100; ++number) {
    for (int area = 1; area <= 100; ++area) {
      ASSERT_TRUE(full.Insert(CRoom(number, area)));
    }
  }
  const CHouse houses[] = {HouseWith(2), full};
  for (const CHouse& house : houses) {
    const CHouse copy(house);
    const CRoom stored(2, 2);
    const CRoom missing(2, 101);
    const struct {
      const char* label;
      std::function<bool()> check;
      bool expected;
    } checks[] = {
        {"IsValid", [&] { return house.IsValid(); }, true},
        {"Equals", [&] { return house.Equals(copy); }, true},
        {"IsEqual", [&] { return house.IsEqual(&copy); }, true},
        {"Find of a stored room", [&] { return house.Find(stored); }, true},
        {"Find of a missing room", [&] { return house.Find(missing); }, false},
    };
    for (const auto& c : checks) {
      bool result = !c.expected;
      EXPECT_EQ(AllocationsDuring(c.check, result), 0) << c.label;
      EXPECT_EQ(result, c.expected) << c.label;
    }
  }
}

// Each text is built once: a text that fits a string's own short buffer
// allocates nothing, and any other allocates once. Besides, each string
// that another object's operation returns allocates as its own text does:
// a cash office's room text and room dump, each room's text in a house, and
// the text of an error object's source of another class. A chain of error
// objects is one text however long it is, and a house's date is written
// into the house's text. The widest numbers fill the room that the texts
// leave for them.
TEST_F(Allocation, TextsAreBuiltOnce) {
  constexpr int kRooms = 50;
  constexpr int kLinks = 40;
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr unsigned kMost = std::numeric_limits<unsigned>::max();
  const CRoom room(100, 100);
  const CRoom widestRoom(kLeast, kLeast);
  const CCashOffice widestOffice(kLeast, kLeast, kLeast);
  const CDate widestDate(kMost, kMost, kMost, kMost, kMost, kMost);
  const CCashOffice office(100, 100, 100);
  const CDate date(27, 12, 1978, 10, 20, 30);
  const CException error("CHouse::Insert: out of memory", &room);
  std::vector<CException> chain(kLinks, error);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    chain[i] = CException("CHouse::Insert: out of memory", &chain[i - 1]);
  }
  const CHouse house = HouseWith(kRooms);
  // Whether a text of nSize characters needs the heap.
  const auto heap = [](std::size_t nSize) {
    return nSize > std::string().capacity() ? 1L : 0L;
  };
  const struct {
    const char* label;
    std::function<std::string()> text;
    long nOtherStrings;
  } texts[] = {
      {"room ToString", [&] { return room.ToString(); }, 0},
      {"room GetDebugInfo", [&] { return room.GetDebugInfo(); }, 0},
      {"cash office ToString", [&] { return office.ToString(); },
       heap(room.ToString().size())},
      {"cash office GetDebugInfo", [&] { return office.GetDebugInfo(); },
       heap(office.CRoom::GetDebugInfo().size())},
      {"date ToString", [&] { return date.ToString(); }, 0},
      {"date GetDebugInfo", [&] { return date.GetDebugInfo(); }, 0},
      {"widest room GetDebugInfo", [&] { return widestRoom.GetDebugInfo(); },
       0},
      {"widest cash office GetDebugInfo",
       [&] { return widestOffice.GetDebugInfo(); },
       heap(widestOffice.CRoom::GetDebugInfo().size())},
      {"widest date GetDebugInfo", [&] { return widestDate.GetDebugInfo(); },
       0},
      {"error ToString", [&] { return error.ToString(); },
       heap(room.ToString().size())},
      {"error chain ToString", [&] { return chain.back().ToString(); },
       heap(room.ToString().size())},
      {"error GetDebugInfo", [&] { return error.GetDebugInfo(); }, 0},
      {"house ToString", [&] { return house.ToString(); },
       kRooms * heap(room.ToString().size())},
      {"house GetDebugInfo", [&] { return house.GetDebugInfo(); },
       kRooms * heap(room.ToString().size())},
  };
  for (const auto& t : texts) {
    std::string text;
    bool bWritten = false;
    const long nAllocations = AllocationsDuring(
        [&] {
          text = t.text();
          return true;
        },
        bWritten);
    ASSERT_FALSE(text.empty()) << t.label;
    EXPECT_EQ(nAllocations, t.nOtherStrings + heap(text.size())) << t.label;
  }
}

TEST_F(AllocationFailure, FailingOneAllocationLeavesEverythingIntact) {
  for (const Operation& op : Operations()) {
    std::cout << op.label << ": " << Sweep(op, false) << " fault points\n";
  }
}

TEST_F(AllocationFailure,
       FailingEveryAllocationFromTheNthOnLeavesEverythingIntact) {
  for (const Operation& op : Operations()) {
    std::cout << op.label << ": " << Sweep(op, true) << " fault points\n";
  }
}

}  // namespace
