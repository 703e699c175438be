// No answer and no damaged file may crash or hang a program, or bring nan or inf before the user.
// DRAVOK_RANDOM_KEYS sets how many keys each job gets, and DRAVOK_RANDOM_SEED which.
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <random>

#include "platform/date.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "tests/jobs/job.h"

namespace dravok {
namespace {

// None begins with '/' or "..": at a drive prompt these would rightly lead out of the directory.
// clang-format off
constexpr auto Answers = std::to_array<std::string_view>({
    "", "", "", "", "", "", "0", "0", "1", "1", "1", "2", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12",
    "20", "31", "45", "100", "500", "99999", "-1", "-5", "-300", ".5", "2.5", "0.01", "0.099", "1E-9", "1E-30",
    "1E-44", "1E9", "1E18", "1E30", "-1E30", "3E38", "1E39", "1D300", "1E-300", "j", "J", "n", "N", "e", "C",
    "abc", "Straße φ", "1,2", "0,0", "1,-", "2,1,1", "1,1,1,1", "1E30,-1E30", "1-3", "9,2", ",", "\"", "\"a,b\"",
    "a\"b", "{}##.#", "a/b", "a\\b", "x/../../y", "C:", "*", "\xFF\xC3", "\x1B[A", "\x1B[99;9Z", "1\x7F\x7F",
});
// clang-format on

size_t Setting(const char* name, size_t otherwise) {
  // The fallback applies to a variable that is not set. A value that does not start with a number
  // makes stoul throw.
  const char* value = std::getenv(name);
  return value == nullptr ? otherwise : std::stoul(value);
}

// Supplies the random choices of these tests. Each test makes its own from the same seed, so a
// failing run can be repeated by setting the same seed and number of keys.
class Dice {
 public:
  // The limit must not be 0, as the remainder would be undefined.
  size_t Below(size_t limit) { return Engine_() % limit; }

  std::string Answer() {
    // About one answer in 150 is far longer than a field: 300 digits or 1500 characters.
    if (Below(150) == 0) return Repeat(Below(2) == 0 ? "9" : "lang ", 300);
    return std::string(Answers[Below(Answers.size())]);
  }

  std::string ManyAnswers(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += Answer() + '\r';
    return keys;
  }

 private:
  std::mt19937 Engine_{static_cast<unsigned>(Setting("DRAVOK_RANDOM_SEED", 1045))};
};

// Either the job with a few answers swapped, which carries odd values to its last pages, or its
// beginning; random answers follow both.
std::string RandomKeys(const Job& job, Dice& dice) {
  // The job must have at least one answer, because both branches draw an index below their number.
  std::vector<std::string> answers = Split(job.Keys, '\r');
  // One time in three the job is cut off, possibly before its first answer. Otherwise one to three
  // answers are replaced; the same one may be drawn twice.
  if (dice.Below(3) == 0) {
    answers.resize(dice.Below(answers.size()));
  } else {
    for (size_t swaps = 1 + dice.Below(3); swaps > 0; --swaps)
      answers[dice.Below(answers.size())] = dice.Answer();
  }
  std::string keys;
  for (const std::string& answer : answers) keys += answer + '\r';
  return keys + dice.ManyAnswers(40);
}

// Spoils a file in one of three ways: cut off at a random place, one byte changed, or one line
// replaced by an odd answer, which comes up half the time.
std::string Damaged(const std::string& good, Dice& dice) {
  // `at` may be the end of the file. The cut then leaves it whole, and the byte is appended
  // instead of exchanged.
  const size_t at = dice.Below(good.size() + 1);
  // If no line break comes before, rfind returns npos, and adding 1 wraps it to 0, the start of
  // the first line.
  const size_t line_start = at == 0 ? 0 : good.rfind('\n', at - 1) + 1;
  // The line ends before its carriage return, which stays. In "12\r\n34\r\n" with `at` 5 the range
  // is 4 to 6, so "34" is replaced. A last line without one reaches to the end of the file.
  const size_t line_end = std::min(good.find('\r', line_start), good.size());
  switch (dice.Below(4)) {
    case 0: return good.substr(0, at);
    case 1: return std::string(good).replace(at, 1, 1, static_cast<char>(dice.Below(256)));
    default: return std::string(good).replace(line_start, line_end - line_start, dice.Answer());
  }
}

// Looks for the words standing alone, with no letter on either side. "-inf" counts, but the "nan"
// in "Finanz" does not.
bool HasNonNumber(std::string_view text) {
  const auto is_letter = [&](size_t at) {
    // isalpha is undefined for negative values, which the bytes of UTF-8 text would be where char
    // is signed.
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
  };
  for (const std::string_view word : {"nan", "inf", "NAN", "INF"}) {
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
      // At the start of the text `at - 1` wraps to a huge number, which the bounds check in
      // is_letter takes as no letter.
      if (!is_letter(at - 1) && !is_letter(at + word.size())) return true;
    }
  }
  return false;
}

void ExpectUnharmed(const Workplace& place, const Outcome& run) {
  // Random keys may run out in the middle of a program, so that exit status is accepted besides 0.
  EXPECT_THAT(run.ExitStatus, testing::AnyOf(0, ExitInputEnded)) << run.Screen.Text();
  // ASSERT leaves this function at the first bad screen, so a fault repeated on many pages is
  // reported once.
  for (const Frame& frame : run.Screens) ASSERT_FALSE(HasNonNumber(frame.Text())) << frame.Text();
  EXPECT_FALSE(HasNonNumber(run.Printed)) << run.PrintedText();
  // The sheets' PDF too, whose drawing the printer's bytes do not show.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(place.Path())) {
    if (entry.is_regular_file()) {
      EXPECT_FALSE(HasNonNumber(ReadBytes(entry.path().string()))) << entry;
    }
  }
  EXPECT_FALSE(place.HasStrayFiles());
}

class EveryJob : public testing::TestWithParam<Job> {
 protected:
  static void Prepare(const Workplace& place) {
    // The hook is optional; a job without one starts from the workplace as it is.
    if (GetParam().Prepare) GetParam().Prepare(place);
  }
};

// The undamaged case: the job's own keys have to bring it to a normal end with the expected
// printout. If this fails, the random tests below say little.
TEST_P(EveryJob, RunsToItsEnd) {
  const Job& job = GetParam();
  const Workplace place;
  Prepare(place);
  const Outcome run = place.Run(job.Program, job.Keys);
  EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
  EXPECT_FALSE(run.Saw("A C H T U N G  !"));
  EXPECT_THAT(run.PrintedText(), HasSubstr(job.Prints));
}

TEST_P(EveryJob, SurvivesRandomAnswers) {
  const Job& job = GetParam();
  Dice dice;
  // The budget counts characters, not answers, and the last round may exceed it. The loop ends at
  // the first failure, so the traced keys are the ones that caused it.
  for (size_t typed = 0; typed < Setting("DRAVOK_RANDOM_KEYS", 6000) && !HasFailure();) {
    const std::string keys = RandomKeys(job, dice);
    SCOPED_TRACE("keys " + testing::PrintToString(keys));
    // Each round gets a new workplace, so files written by one cannot affect the next.
    const Workplace place;
    Prepare(place);
    ExpectUnharmed(place, place.Run(job.Program, keys));
    typed += keys.size();
  }
}

TEST_P(EveryJob, SurvivesDamagedFiles) {
  const Job& job = GetParam();
  Dice dice;
  // The setting has to exceed 40000 before it adds rounds: 200000 gives 20. Round 0 comes on top
  // and removes the file instead of damaging it.
  const size_t rounds = std::max<size_t>(Setting("DRAVOK_RANDOM_KEYS", 0) / 10000, 4);
  for (const std::string& file : job.Reads) {
    for (size_t round = 0; round <= rounds && !HasFailure(); ++round) {
      const Workplace place;
      Prepare(place);
      const std::string damaged = Damaged(place.ReadBytes(file), dice);
      SCOPED_TRACE(file + (round == 0 ? " missing" : " as " + testing::PrintToString(damaged)));
      round == 0 ? place.Remove(file) : place.WriteBytes(file, damaged);
      // The job's keys come a second time, in case reports have taken the first.
      ExpectUnharmed(place, place.Run(job.Program, job.Keys + Repeat("\r", 30) + job.Keys));
    }
  }
}

Date HostDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts months from 0 and years from 1900.
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// Every program reads the date typed today, if one was, from a file that the platform keeps.
TEST(TypedDate, ADamagedFileLeavesTheTypedOrTheHostsDate) {
  const Job job = ColumnJobs().front();
  const Date today = HostDate();
  const Date typed{1, 2, 2000};
  std::string good;
  // The first three numbers are the day on which the date was typed, the last three the date
  // itself. Today's date makes the typed one count.
  for (const int value : {today.Day, today.Month, today.Year, typed.Day, typed.Month, typed.Year}) {
    good += " " + std::to_string(value) + " \n";
  }
  Dice dice;
  const size_t rounds = std::max<size_t>(Setting("DRAVOK_RANDOM_KEYS", 0) / 10000, 8);
  for (size_t round = 0; round <= rounds && !HasFailure(); ++round) {
    const Workplace place;
    const std::string damaged = round == 0 ? PrinterBytes(good) : Damaged(PrinterBytes(good), dice);
    SCOPED_TRACE("datum.sys as " + testing::PrintToString(damaged));
    place.WriteBytes("datum.sys", damaged);
    const Outcome run = place.Run(job.Program, job.Keys);
    ExpectUnharmed(place, run);
    const std::string printed = run.PrintedText();
    if (round == 0) {
      // The intact file must yield the typed date. Without this round, a program that ignored the
      // file would pass, since the damaged rounds accept the host's date too.
      EXPECT_THAT(printed, HasSubstr(DateText(typed)));
    } else {
      EXPECT_THAT(printed, testing::AnyOf(HasSubstr(DateText(typed)), HasSubstr(DateText(today))));
    }
  }
}

// The printed form of a Job becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Suite, EveryJob, testing::ValuesIn(AllJobs()), testing::PrintToStringParamName());

}  // namespace
}  // namespace dravok
