// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/errors/exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "tests/address_text.h"

namespace {

TEST(Exception, RendersItsLineThenTheSourceText) {
  const CRoom source(10, 20);
  const CException error("CHouse::Insert: out of memory", &source);
  EXPECT_TRUE(error.IsValid());
  EXPECT_EQ(error.ToString(),
            "Exception CHouse::Insert: out of memory thrown.\n"
            "Room no. 10 covers an area of 20 square feet.\n");
}

TEST(Exception, InvalidSourceLeavesOnlyTheErrorLine) {
  const CRoom source(0, 0);
  EXPECT_EQ(CException("bad", &source).ToString(), "Exception bad thrown.\n");
}

TEST(Exception, EmptyMessage) {
  const CRoom source(0, 0);
  EXPECT_EQ(CException("", &source).ToString(), "Exception  thrown.\n");
}

TEST(Exception, NullSourceIsInvalidAndDumpsZeros) {
  const CException error("no source", nullptr);
  EXPECT_FALSE(error.IsValid());
  EXPECT_EQ(error.ToString(), "");
  EXPECT_EQ(error.GetDebugInfo(),
            "DEBUG info for 'CException'\n"
            "   m_strError=no source\n"
            "   m_pSource=" +
                std::string(2 * sizeof(void*), '0') + "\n");
}

TEST(Exception, DumpShowsTheSourceAddressInUpperCaseHex) {
  const CRoom source(1, 1);
  const std::string address = AddressText(&source);
  ASSERT_EQ(address.size(), 2 * sizeof(void*));
  EXPECT_EQ(CException("m", &source).GetDebugInfo(),
            "DEBUG info for 'CException'\n"
            "   m_strError=m\n"
            "   m_pSource=" +
                address + "\n");
}

TEST(Exception, DumpFormattingDoesNotLeakIntoOtherTexts) {
  const CRoom source(10, 20);
  const CException error("m", &source);
  (void)error.GetDebugInfo();
  EXPECT_EQ(source.ToString(),
            "Room no. 10 covers an area of 20 square feet.\n");
  EXPECT_EQ(
      error.ToString(),
      "Exception m thrown.\nRoom no. 10 covers an area of 20 square feet.\n");
}

TEST(Exception, TextFollowsTheSourceAsItIsNow) {
  CRoom source(10, 20);
  const CException error("m", &source);
  source.Copy(CRoom(30, 40));
  EXPECT_EQ(
      error.ToString(),
      "Exception m thrown.\nRoom no. 30 covers an area of 40 square feet.\n");
  source.Copy(CRoom(0, 40));
  EXPECT_EQ(error.ToString(), "Exception m thrown.\n");
}

TEST(Exception, EqualWhenMessageAndSourceAre) {
  const CRoom a(1, 1);
  const CRoom b(1, 1);
  const CException error("message", &a);
  EXPECT_TRUE(error.Equals(CException("message", &a)));
  EXPECT_FALSE(error.Equals(CException("message", &b)))
      << "an equal source is not the same source";
  EXPECT_FALSE(error.Equals(CException("messag", &a)));
  EXPECT_FALSE(error.Equals(CException("message!", &a)));
  EXPECT_FALSE(error.Equals(CException("message", nullptr)));
  // Each pair in both orders: sources at a lower and a higher address, and
  // messages that sort before and after each other.
  const CRoom sources[2] = {CRoom(1, 1), CRoom(1, 1)};
  const struct {
    const char* label;
    CException a, b;
  } differing[] = {
      {"source", CException("m", &sources[0]), CException("m", &sources[1])},
      {"message", CException("abc", &a), CException("abd", &a)},
      {"message length", CException("ab", &a), CException("abc", &a)},
  };
  for (const auto& c : differing) {
    EXPECT_FALSE(c.a.Equals(c.b)) << c.label;
    EXPECT_FALSE(c.b.Equals(c.a)) << c.label;
  }
  // A message may hold NUL bytes; the whole of it counts.
  EXPECT_FALSE(CException(std::string("a\0b", 3), &a)
                   .Equals(CException(std::string("a\0c", 3), &a)));
}

TEST(Exception, CopyTakesMessageAndSource) {
  const CRoom a(1, 1);
  const CException error("message", &a);
  CException copy("other", nullptr);
  EXPECT_EQ(&copy.Copy(error), &copy);
  EXPECT_TRUE(copy.Equals(error));
  const CException constructed(error);
  EXPECT_EQ(constructed.GetDebugInfo(), error.GetDebugInfo());
}

// Assignment copies from an object on either side of it in memory, and an
// object assigned to itself stays as it was.
TEST(Exception, AssignmentTakesMessageAndSource) {
  const CRoom a(1, 1);
  const CRoom b(2, 2);
  for (const int to : {0, 1}) {
    CException errors[2] = {CException("first", &a), CException("second", &b)};
    const CException& from = errors[1 - to];
    EXPECT_EQ(&(errors[to] = from), &errors[to]);
    EXPECT_TRUE(errors[to].Equals(from)) << to;
    EXPECT_EQ(errors[to].GetDebugInfo(), from.GetDebugInfo()) << to;
  }
  CException self("message", &a);
  const std::string before = self.GetDebugInfo();
  const CException& alias = self;
  self = alias;
  EXPECT_EQ(self.GetDebugInfo(), before);
}

// Moving copies: the source keeps its message and its source.
TEST(Exception, MovingLeavesTheSourceAsItWas) {
  const CRoom a(1, 1);
  CException error("message", &a);
  const std::string before = error.GetDebugInfo();
  const CException constructed(std::move(error));
  EXPECT_EQ(error.GetDebugInfo(), before);
  EXPECT_TRUE(constructed.Equals(error));
  CException assigned("other", nullptr);
  assigned = std::move(error);
  EXPECT_EQ(error.GetDebugInfo(), before);
  EXPECT_TRUE(assigned.Equals(error));
}

TEST(Exception, AccessorsReturnMessageAndSource) {
  const CRoom source(10, 20);
  const CException error("message", &source);
  EXPECT_EQ(error.GetError(), "message");
  EXPECT_EQ(error.GetSource(), &source);
  const CException orphan("", nullptr);
  EXPECT_EQ(orphan.GetError(), "");
  EXPECT_EQ(orphan.GetSource(), nullptr);
}

// An error object whose sources lead back into the chain would render
// without end: it is invalid, and its text is empty.
TEST(Exception, OwnSourceIsInvalid) {
  const CRoom room(10, 20);
  CException byConstructor("self", &byConstructor);
  CException byCopy("copy", &room);
  byCopy.Copy(CException("copy", &byCopy));
  CException byAssign("assign", &room);
  const CException pointsBack("back", &byAssign);
  EXPECT_TRUE(byAssign.Assign(&pointsBack));
  for (const CException* error : {&byConstructor, &byCopy, &byAssign}) {
    EXPECT_EQ(error->GetSource(), error) << error->GetError();
    EXPECT_FALSE(error->IsValid()) << error->GetError();
    EXPECT_EQ(error->ToString(), "") << error->GetError();
  }
  // An object that leads into such a loop is invalid too.
  const CException outside("outside", &byConstructor);
  EXPECT_FALSE(outside.IsValid());
  EXPECT_EQ(outside.ToString(), "");
}

// Loops of two and three objects, entered at each of their objects.
TEST(Exception, LoopOfSourcesIsInvalid) {
  for (const std::size_t length : {2U, 3U}) {
    std::vector<CException> loop(length, CException("m", nullptr));
    for (std::size_t i = 0; i < length; ++i) {
      loop[i].Copy(CException("m", &loop[(i + 1) % length]));
    }
    for (std::size_t i = 0; i < length; ++i) {
      EXPECT_FALSE(loop[i].IsValid()) << "loop of " << length << ", at " << i;
      EXPECT_EQ(loop[i].ToString(), "") << "loop of " << length << ", at " << i;
    }
  }
}

// A long chain that ends in a real object is valid and renders whole: each
// error line, then the room's text. The chain runs towards lower addresses
// and towards higher ones, so that no order of the objects in memory passes
// for a loop.
TEST(Exception, LongChainEndingInARoomRendersWhole) {
  const CRoom room(10, 20);
  const std::size_t kLength = 300;
  for (const bool upwards : {false, true}) {
    std::vector<CException> objects(kLength, CException("", nullptr));
    // The error object at step s of the chain, counted from its end.
    const auto at = [&](std::size_t s) -> CException& {
      return objects[upwards ? kLength - 1 - s : s];
    };
    at(0).Copy(CException("0", &room));
    for (std::size_t s = 1; s < kLength; ++s) {
      at(s).Copy(CException(std::to_string(s), &at(s - 1)));
    }
    std::string expected;
    for (std::size_t s = kLength; s-- > 0;) {
      expected += "Exception " + std::to_string(s) + " thrown.\n";
    }
    expected += "Room no. 10 covers an area of 20 square feet.\n";
    const CException& head = at(kLength - 1);
    EXPECT_TRUE(head.IsValid()) << (upwards ? "upwards" : "downwards");
    EXPECT_EQ(head.ToString(), expected) << (upwards ? "upwards" : "downwards");
  }
}

// A chain far longer than a call stack could nest renders whole, each line
// once.
TEST(Exception, ChainOfAHundredThousandLinksRendersWhole) {
  const CRoom room(10, 20);
  const std::size_t kLength = 100000;
  std::vector<CException> chain(kLength, CException("", nullptr));
  chain[0].Copy(CException("0", &room));
  for (std::size_t i = 1; i < kLength; ++i) {
    chain[i].Copy(CException(std::to_string(i), &chain[i - 1]));
  }
  std::string expected;
  for (std::size_t i = kLength; i-- > 0;) {
    expected += "Exception " + std::to_string(i) + " thrown.\n";
  }
  expected += "Room no. 10 covers an area of 20 square feet.\n";
  const std::string text = chain.back().ToString();
  ASSERT_EQ(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, 23), "Exception 99999 thrown.");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kLength + 1);
  EXPECT_TRUE(text == expected) << "the texts differ, though of one length";
}

// The links of a chain render as each would alone: into a house, up to an
// error object without a source, and through an error object of a derived
// class, whose own text and validity count.
class CTaggedException : public CException {
 public:
  CTaggedException(std::string strError, const CBasicClass* pSource,
                   bool bValid)
      : CException(std::move(strError), pSource), m_bValid(bValid) {}
  std::string ToString() const override {
    return "[tagged]\n" + CException::ToString();
  }
  bool IsValid() const override { return m_bValid; }

 private:
  bool m_bValid;
};

TEST(Exception, EachLinkOfAChainRendersAsItWouldAlone) {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  ASSERT_TRUE(house.Insert(CRoom(10, 20)));
  const CException intoHouse0("first", &house);
  const CException intoHouse1("second", &intoHouse0);
  const CException intoHouse2("third", &intoHouse1);
  EXPECT_EQ(intoHouse2.ToString(),
            "Exception third thrown.\n"
            "Exception second thrown.\n"
            "Exception first thrown.\n"
            "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
            "rooms: \n"
            "   Room no. 10 covers an area of 20 square feet.\n\n");

  const CException sourceless("none", nullptr);
  const CException toSourceless1("a", &sourceless);
  const CException toSourceless2("b", &toSourceless1);
  EXPECT_EQ(toSourceless2.ToString(),
            "Exception b thrown.\nException a thrown.\n");

  const CRoom room(1, 2);
  const CException below("below", &room);
  const CTaggedException tagged("tagged", &below, true);
  const CException above("above", &tagged);
  EXPECT_EQ(above.ToString(),
            "Exception above thrown.\n[tagged]\nException tagged thrown.\n"
            "Exception below thrown.\nRoom no. 1 covers an area of 2 square "
            "feet.\n");
  const CTaggedException refused("refused", &below, false);
  const CException aboveRefused("above", &refused);
  EXPECT_EQ(aboveRefused.ToString(), "Exception above thrown.\n[tagged]\n");
}

// A derived error object that calls itself valid whatever follows it still
// sees a loop behind it rendered as the empty text, and the rendering ends.
TEST(Exception, LoopBehindADerivedLinkRendersAsNothing) {
  CException loop1("loop1", nullptr);
  const CException loop2("loop2", &loop1);
  loop1.Copy(CException("loop1", &loop2));
  const CTaggedException tagged("tagged", &loop1, true);
  EXPECT_EQ(tagged.ToString(), "[tagged]\nException tagged thrown.\n");
}

// An error class of its own that judges and renders as CException does.
class CDerivedException : public CException {
 public:
  using CException::CException;
};

// A loop that passes through an error object of a derived class is a loop
// all the same, entered at either kind of link.
TEST(Exception, LoopThroughADerivedLinkIsInvalid) {
  CException plain("plain", nullptr);
  const CDerivedException derived("derived", &plain);
  plain.Copy(CException("plain", &derived));
  EXPECT_FALSE(plain.IsValid());
  EXPECT_EQ(plain.ToString(), "");
  EXPECT_FALSE(derived.IsValid());
  EXPECT_EQ(derived.ToString(), "");
}

TEST(Exception, CanBeCaughtAsTheBase) {
  const CRoom source(10, 20);
  try {
    throw CException("thrown", &source);
  } catch (const CBasicClass& caught) {
    EXPECT_EQ(caught.ToString(),
              "Exception thrown thrown.\n"
              "Room no. 10 covers an area of 20 square feet.\n");
  }
}

}  // namespace
