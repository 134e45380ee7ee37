// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Times each text of the library against its yardstick (text_reference.h)
// with the standard library alone, so that it builds and runs against any
// standard library. Each text is first held to the yardstick's bytes, item
// by item: a yardstick that writes other bytes is no measure, and the
// program then times nothing and fails. The two are then timed in
// interleaved rounds, the one first in one round and the other in the next;
// the program prints each one's median time and the median of the rounds'
// ratios. Beside the house's texts it prints the two floors below the
// design: one string sized once with no string for each room, and a copy of
// the finished bytes.
//
//   estate_text_timing [--rounds N] [--only WORDS] [--check]
//
// --only times the texts whose label holds WORDS alone; --check compares
// the bytes alone. Pin the program to one core for steady
// figures (taskset -c 2 estate_text_timing).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "text_reference.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where each text's address goes, so that the compiler must build it.
const void* volatile g_pSink = nullptr;

// Renders each item by `text` and returns the characters written.
template <typename Item, typename Render>
std::size_t RenderAll(const std::vector<Item>& items, const Render& text) {
  std::size_t nChars = 0;
  for (const Item& item : items) {
    const std::string rendered = text(item);
    g_pSink = rendered.data();
    nChars += rendered.size();
  }
  return nChars;
}

// One way to write a text, over the whole of its items.
struct Way {
  const char* label;
  std::function<std::size_t()> render;
};

// A text measured: the library's way, the yardstick's, and the floors
// below the yardstick, if any; `same` holds the library to the yardstick's
// bytes for every item, and refuses an empty text.
struct Measured {
  const char* label;
  std::function<bool()> same;
  Way library;
  Way yardstick;
  std::vector<Way> floors;
};

template <typename Item, typename Library, typename Yardstick>
Measured Measure(const char* label, const std::vector<Item>& items,
                 Library library, Yardstick yardstick) {
  return {label,
          [&items, library, yardstick] {
            return std::all_of(
                items.begin(), items.end(), [&](const Item& item) {
                  const std::string text = library(item);
                  return !text.empty() && text == yardstick(item);
                });
          },
          {"library", [&items, library] { return RenderAll(items, library); }},
          {"yardstick",
           [&items, yardstick] { return RenderAll(items, yardstick); }},
          {}};
}

// Returns the time of one render by `way`, in nanoseconds, rendered nTimes.
double TimeOf(const Way& way, long nTimes) {
  std::size_t nChars = 0;
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < nTimes; ++i) {
    nChars += way.render();
  }
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  g_pSink = &nChars;
  return elapsed.count() / static_cast<double>(nTimes);
}

// Returns how many renders by `way` take about two milliseconds.
long TimesPerRound(const Way& way) {
  constexpr double kRoundNanoseconds = 2e6;
  const double dOnce = std::max(TimeOf(way, 1), TimeOf(way, 1));
  return std::max(1L,
                  static_cast<long>(kRoundNanoseconds / std::max(dOnce, 1.0)));
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t nMiddle = values.size() / 2;
  return values.size() % 2 != 0 ? values[nMiddle]
                                : (values[nMiddle - 1] + values[nMiddle]) / 2;
}

// The library's time and each floor's as ratios to the yardstick's, each the
// median of nRounds interleaved rounds.
void Time(const Measured& m, int nRounds) {
  std::vector<const Way*> ways = {&m.library, &m.yardstick};
  for (const Way& floor : m.floors) {
    ways.push_back(&floor);
  }
  std::vector<long> times;
  for (const Way* pWay : ways) {
    times.push_back(TimesPerRound(*pWay));
  }
  std::vector<std::vector<double>> nanoseconds(ways.size());
  std::vector<std::vector<double>> ratios(ways.size());
  for (int nRound = 0; nRound < nRounds; ++nRound) {
    std::vector<double> round(ways.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
      // Odd rounds run the ways in the opposite order.
      const std::size_t nWay = nRound % 2 == 0 ? i : ways.size() - 1 - i;
      round[nWay] = TimeOf(*ways[nWay], times[nWay]);
    }
    for (std::size_t i = 0; i < ways.size(); ++i) {
      nanoseconds[i].push_back(round[i]);
      ratios[i].push_back(round[i] / round[1]);
    }
  }
  std::printf("%-40s %12.1f %12.1f %8.3f\n", m.label,
              Median(nanoseconds[0]) / 1e3, Median(nanoseconds[1]) / 1e3,
              Median(ratios[0]));
  for (std::size_t i = 2; i < ways.size(); ++i) {
    std::printf("  floor: %-32s %12.1f %12s %8.3f\n", ways[i]->label,
                Median(nanoseconds[i]) / 1e3, "", Median(ratios[i]));
  }
}

const CDate kFounded(27, 12, 1978, 0, 0, 0);

// A house of the 10,000 rooms there can be, numbers running through their
// range for each area.
std::vector<CHouse> FullHouse() {
  CHouse house(kFounded);
  for (int i = 0; i < 100 * 100; ++i) {
    house.Insert(CRoom(i % 100 + 1, i / 100 + 1));
  }
  return {house};
}

// 1,000 valid dates, their parts of one and two digits, and years of two to
// six digits.
std::vector<CDate> Dates(std::mt19937& random) {
  std::vector<CDate> dates;
  const auto part = [&](unsigned nLeast, unsigned nMost) {
    return std::uniform_int_distribution<unsigned>(nLeast, nMost)(random);
  };
  for (int i = 0; i < 1000; ++i) {
    dates.emplace_back(part(1, 28), part(1, 12), part(10, 999999), part(0, 23),
                       part(0, 59), part(0, 59));
  }
  return dates;
}

// 1,000 valid cash offices, whose rooms serve as the 1,000 rooms.
std::vector<CCashOffice> Offices(std::mt19937& random) {
  std::vector<CCashOffice> offices;
  std::uniform_int_distribution<int> value(1, 100);
  for (int i = 0; i < 1000; ++i) {
    offices.emplace_back(value(random), value(random), value(random));
  }
  return offices;
}

// A chain of 1,000 plain error objects, each the source of the next, that
// ends in a room.
class Chain {
 public:
  Chain() : m_links(1000, CException("", nullptr)) {
    m_links[0].Copy(CException("CHouse::Insert: out of memory", &m_room));
    for (std::size_t i = 1; i < m_links.size(); ++i) {
      m_links[i].Copy(
          CException("CHouse::Insert: out of memory", &m_links[i - 1]));
    }
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  ~Chain() = default;

  [[nodiscard]] const CException* Head() const { return &m_links.back(); }

 private:
  CRoom m_room{10, 20};
  std::vector<CException> m_links;
};

// The yardstick's calls of the design, behind a pointer whose target the
// compiler cannot know: each of them takes a virtual call, as in the
// library.
const reference::Design& DesignUnknown() {
  static const reference::Design kDesign;
  static const reference::Design* volatile pDesign = &kDesign;
  return *pDesign;
}

}  // namespace

int main(int argc, char** argv) {
  int nRounds = 21;
  bool bCheckOnly = false;
  std::string_view only;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check") {
      bCheckOnly = true;
    } else if (arg == "--rounds" && i + 1 < argc) {
      nRounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--only WORDS] [--check]\n",
                   argv[0]);
      return 2;
    }
  }

  std::mt19937 random(1);
  const std::vector<CHouse> house = FullHouse();
  const std::vector<CDate> dates = Dates(random);
  const std::vector<CCashOffice> offices = Offices(random);
  const std::vector<CRoom> rooms(offices.begin(), offices.end());
  const Chain chain;
  const std::vector<const CException*> chains = {chain.Head()};
  const reference::Design& design = DesignUnknown();
  const std::string houseText = house[0].ToString();
  const std::string houseDump = house[0].GetDebugInfo();

  std::vector<Measured> texts;
  texts.push_back(Measure(
      "house ToString, 10,000 rooms", house,
      [](const CHouse& h) { return h.ToString(); },
      [&](const CHouse& h) { return design.HouseText(h); }));
  texts.back().floors = {
      {"one string, no string per room",
       [&] {
         return RenderAll(
             house, [&](const CHouse& h) { return design.HouseTextDirect(h); });
       }},
      {"a copy of the finished bytes", [&] {
         return RenderAll(house, [&](const CHouse&) {
           return std::string(houseText.data(), houseText.size());
         });
       }}};
  texts.push_back(Measure(
      "house GetDebugInfo, 10,000 rooms", house,
      [](const CHouse& h) { return h.GetDebugInfo(); },
      [&](const CHouse& h) { return design.HouseDebugText(h); }));
  texts.back().floors = {{"one string, no string per room",
                          [&] {
                            return RenderAll(house, [&](const CHouse& h) {
                              return design.HouseDebugTextDirect(h);
                            });
                          }},
                         {"a copy of the finished bytes", [&] {
                            return RenderAll(house, [&](const CHouse&) {
                              return std::string(houseDump.data(),
                                                 houseDump.size());
                            });
                          }}};
  texts.push_back(Measure(
      "1,000 dates' ToString", dates,
      [](const CDate& d) { return d.ToString(); },
      [&](const CDate& d) { return design.DateText(d); }));
  texts.push_back(Measure(
      "1,000 dates' GetDebugInfo", dates,
      [](const CDate& d) { return d.GetDebugInfo(); },
      [&](const CDate& d) { return design.DateDebugText(d); }));
  texts.push_back(Measure(
      "1,000 rooms' ToString", rooms,
      [](const CRoom& r) { return r.ToString(); },
      [&](const CRoom& r) { return design.RoomText(r); }));
  texts.push_back(Measure(
      "1,000 rooms' GetDebugInfo", rooms,
      [](const CRoom& r) { return r.GetDebugInfo(); },
      [&](const CRoom& r) { return design.RoomDebugText(r); }));
  texts.push_back(Measure(
      "1,000 cash offices' ToString", offices,
      [](const CCashOffice& o) { return o.ToString(); },
      [&](const CCashOffice& o) { return design.CashOfficeText(o); }));
  texts.push_back(Measure(
      "1,000 cash offices' GetDebugInfo", offices,
      [](const CCashOffice& o) { return o.GetDebugInfo(); },
      [&](const CCashOffice& o) { return design.CashOfficeDebugText(o); }));
  texts.push_back(Measure(
      "an error chain of 1,000 plain links", chains,
      [](const CException* pHead) { return pHead->ToString(); },
      [&](const CException* pHead) { return design.ChainText(*pHead); }));

  bool bSame = true;
  for (const Measured& m : texts) {
    if (!m.same()) {
      std::fprintf(stderr, "%s: the yardstick writes other bytes\n", m.label);
      bSame = false;
    }
  }
  if (!bSame) {
    return 1;
  }
  std::printf("Every text's bytes are the yardstick's.\n");
  if (bCheckOnly) {
    return 0;
  }
  std::printf("\n%-40s %12s %12s %8s\n", "text (median of rounds)",
              "library us", "yardstick us", "ratio");
  for (const Measured& m : texts) {
    if (std::string_view(m.label).find(only) != std::string_view::npos) {
      Time(m, nRounds);
    }
  }
  return 0;
}
