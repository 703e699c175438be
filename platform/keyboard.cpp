/*
 * Turns the terminal's byte stream into keys. TakeKey waits without limit for the first byte,
 * which decides whether the key is mapped at once, looked up as an escape sequence or assembled as
 * a UTF-8 character. Later bytes must follow within SequenceMilliseconds, and one that does not
 * belong to the key is put back to begin the next.
 */
#include "platform/keyboard.h"

#include <array>

#include "platform/error.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace dravok {
namespace {

// The bytes of one key arrive closer together than this, even over a slow line.
constexpr int SequenceMilliseconds = 100;

struct Sequence {
  std::string_view AfterEscape;
  Key Meaning;
};

// clang-format off
constexpr auto Sequences = std::to_array<Sequence>({
    {"OM", keys::Return},
    {"[A", keys::Up},    {"OA", keys::Up},
    {"[B", keys::Down},  {"OB", keys::Down},
    {"[C", keys::Right}, {"OC", keys::Right},
    {"[D", keys::Left},  {"OD", keys::Left},
    {"[11~", keys::F1},  {"[[A", keys::F1},  {"OP", keys::F1},
    {"[12~", keys::F2},  {"[[B", keys::F2},  {"OQ", keys::F2},
    {"[13~", keys::F3},  {"[[C", keys::F3},  {"OR", keys::F3},
    {"[14~", keys::F4},  {"[[D", keys::F4},  {"OS", keys::F4},
    {"[15~", keys::F5},  {"[[E", keys::F5},
    {"[17~", keys::F6},  {"[18~", keys::F7},  {"[19~", keys::F8},  {"[20~", keys::F9},
    {"[21~", keys::F10}, {"[23~", keys::F11}, {"[24~", keys::F12},
});
// clang-format on

bool IsComplete(std::string_view sequence) {
  // A byte from '@' upwards ends a sequence, so "[15" still waits for its '~'. The opening '[' is
  // itself in that range, hence the size test, and "[[" only begins keys such as "[[A".
  return sequence.size() > 1 && sequence != "[[" && sequence.back() >= '@';
}

// To tell Esc from the start of a sequence, one byte of the next key has to be read.
std::optional<Key> ReadEscape() {
  std::optional<char> byte = terminal::ReadByte(SequenceMilliseconds);
  // Silence, or a byte that opens no known kind of sequence, means that Esc itself was pressed.
  if (!byte || (*byte != '[' && *byte != 'O')) {
    if (byte) terminal::PutBack(*byte);
    return keys::Escape;
  }
  std::string sequence(1, *byte);
  while (!IsComplete(sequence)) {
    byte = terminal::ReadByte(SequenceMilliseconds);
    // A sequence that breaks off is dropped; the byte that broke it, perhaps the Esc of another
    // key, is kept.
    if (!byte || *byte < ' ' || *byte > '~') {
      if (byte) terminal::PutBack(*byte);
      return std::nullopt;
    }
    sequence += *byte;
  }
  for (const Sequence& known : Sequences) {
    if (known.AfterEscape == sequence) return known.Meaning;
  }
  // An unknown sequence has been read to its end, so none of it turns up as typed characters.
  return std::nullopt;
}

std::optional<Key> ReadCharacter(char first) {
  std::string bytes(1, first);
  for (int i = 1; i < Utf8Length(static_cast<unsigned char>(first)); ++i) {
    const std::optional<char> byte = terminal::ReadByte(SequenceMilliseconds);
    // Bytes after the first must have the form 10xxxxxx.
    if (!byte || (*byte & 0xC0) != 0x80) {
      if (byte) terminal::PutBack(*byte);
      return std::nullopt;
    }
    bytes += *byte;
  }
  if (!IsUtf8(bytes)) return std::nullopt;
  return Decode(bytes).front();
}

}  // namespace

std::string KeyText(Key key) {
  // The second range holds DEL and the C1 controls. Keys from Up onwards lie beyond Unicode and
  // have no encoding.
  const bool is_control = key < U' ' || (key >= 0x7F && key < 0xA0);
  return is_control || key >= keys::Up ? std::string() : Encode(key);
}

std::optional<Key> TakeKey() {
  const std::optional<char> byte = terminal::ReadByte(terminal::Forever);
  // The wait has no time limit, so no byte means that the input has ended.
  if (!byte) throw InputEnded();
  switch (*byte) {
    case '\n': return keys::Return;
    case '\x7F': return keys::Backspace;
    case '\x1B': return ReadEscape();
    default: return ReadCharacter(*byte);
  }
}

}  // namespace dravok
