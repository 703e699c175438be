/*
 * Builds a PDF in memory from sheets of styled text runs, one page to a sheet. SheetsAsPdf adds
 * five fixed objects, the catalogue, the page list and three fonts, and then a page and its
 * content stream for each sheet. RunContent turns a run into drawing operators: text in Courier or
 * Symbol, strokes for box characters and filled areas for blocks. PdfFile numbers objects as they
 * are added, so the object numbers written into the dictionaries hold only while the order of the
 * Add calls stays the same.
 */
#include "platform/pdf.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"
#include "platform/text.h"

namespace dravok {
namespace {

// Lengths are in tenths of a point, from the lower left corner of the page.
constexpr int CellWidth = 60;
constexpr int CellHeight = 110;
constexpr int LeftEdge = 280;
constexpr int TopEdge = 8170;
// The height of the text's base line above the bottom of its cell, which leaves room for
// descenders.
constexpr int BaseLine = 25;
constexpr int HalfGap = 11;  // between the two lines of a double rule

struct Cell {
  int Left;
  int Bottom;
  int Width;
};

struct BoxCharacter {
  char32_t Character;
  // The order runs counterclockwise, and ArmLine relies on it: the next arm is the one to the
  // left, the one before it is to the right.
  std::string_view Arms;  // the number of lines to the right, up, to the left and down
};

// clang-format off
constexpr auto BoxCharacters = std::to_array<BoxCharacter>({
    {U'│', "0101"}, {U'┤', "0111"}, {U'╡', "0121"}, {U'╢', "0212"}, {U'╖', "0012"}, {U'╕', "0021"}, {U'╣', "0222"}, {U'║', "0202"},
    {U'╗', "0022"}, {U'╝', "0220"}, {U'╜', "0210"}, {U'╛', "0120"}, {U'┐', "0011"}, {U'└', "1100"}, {U'┴', "1110"}, {U'┬', "1011"},
    {U'├', "1101"}, {U'─', "1010"}, {U'┼', "1111"}, {U'╞', "2101"}, {U'╟', "1202"}, {U'╚', "2200"}, {U'╔', "2002"}, {U'╩', "2220"},
    {U'╦', "2022"}, {U'╠', "2202"}, {U'═', "2020"}, {U'╬', "2222"}, {U'╧', "2120"}, {U'╨', "1210"}, {U'╤', "2021"}, {U'╥', "1012"},
    {U'╙', "1200"}, {U'╘', "2100"}, {U'╒', "2001"}, {U'╓', "1002"}, {U'╫', "1212"}, {U'╪', "2121"}, {U'┘', "0110"}, {U'┌', "1001"},
});
// clang-format on

// What Courier lacks, and its codes in the Symbol font.
constexpr std::u32string_view SymbolCharacters = U"αΓπΣστΦΘΩδ∞φε∩≡≥≤≈√∙";
// Each code stands at its character's position above. The literal is split because a hex escape
// would otherwise swallow a following letter such as 'f' or 'e'.
constexpr std::string_view SymbolCodes =
    "aGpSstFQWd\xA5"
    "fe\xC7\xBA\xB3\xA3\xBB\xD6\xD7";
static_assert(SymbolCharacters.size() == SymbolCodes.size());

std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  // The closing blank parts the last number from the operator that follows.
  for (const int value : values) text.append(std::to_string(value)) += ' ';
  return text;
}

std::string Stroke(int x1, int y1, int x2, int y2) {
  return Numbers({x1, y1}) + "m " + Numbers({x2, y2}) + "l S\n";
}

// One line of an arm, `side` gaps to the left of the arm's axis. It starts where it meets the line of
// a double arm beside it, runs on to the outer corner of one across from it, or starts in the middle.
std::string ArmLine(Cell cell, std::string_view arms, size_t arm, int side) {
  const char beside = arms[(arm + (side >= 0 ? 1 : 3)) % 4];
  const char across = arms[(arm + (side >= 0 ? 3 : 1)) % 4];
  // In '╔' the right arm's upper line has the double arm across from it and starts at -11, the
  // outer corner; its lower line has that arm beside it and starts at +11, the inner corner.
  int start = beside == '2' || across == '2' ? -HalfGap : 0;
  if (side != 0 && beside == '2') start = HalfGap;

  const int dx = std::array{1, 0, -1, 0}[arm];
  const int dy = std::array{0, 1, 0, -1}[arm];
  // (-dy, dx) points to the left of the arm's direction, so a positive side moves the line that
  // way.
  const int x = cell.Left + cell.Width / 2 - dy * side * HalfGap;
  const int y = cell.Bottom + CellHeight / 2 + dx * side * HalfGap;
  // The line ends on the edge of the cell, where it meets the line of the neighbouring cell.
  return Stroke(x + dx * start, y + dy * start, x + dx * cell.Width / 2, y + dy * CellHeight / 2);
}

std::string BoxLines(Cell cell, std::string_view arms) {
  std::string lines;
  for (size_t arm = 0; arm < arms.size(); ++arm) {
    if (arms[arm] == '1') lines += ArmLine(cell, arms, arm, 0);
    if (arms[arm] == '2') lines += ArmLine(cell, arms, arm, 1) + ArmLine(cell, arms, arm, -1);
  }
  return lines;
}

// Grey runs from 0 for black to 1 for white. Black is set again afterwards, so that later text is
// not grey.
std::string Block(int left, int bottom, int width, int height, std::string_view grey = "0") {
  return std::string(grey) + " g " + Numbers({left, bottom, width, height}) + "re f 0 g\n";
}

std::string Text(Cell cell, std::string_view font, std::string_view codes) {
  std::string text;
  text.reserve(codes.size() + 64);
  text.append("BT /").append(font).append(" 100 Tf ");
  // The first factor is 2 for a wide cell and stretches the characters sideways. At size 100 a
  // Courier character advances by 60, exactly one CellWidth, so a whole run can be set at once.
  text.append(Numbers({cell.Width / CellWidth, 0, 0, 1, cell.Left, cell.Bottom + BaseLine})).append("Tm (");
  // These three characters have a meaning inside a PDF string and need a backslash.
  const auto needs_escape = [](char code) { return code == '(' || code == ')' || code == '\\'; };
  for (auto start = codes.begin(); start != codes.end();) {
    if (needs_escape(*start)) text += '\\';
    // The search begins one further on, so that the character just escaped is not found again.
    const auto end = std::find_if(start + 1, codes.end(), needs_escape);
    text.append(start, end);
    start = end;
  }
  text += ") Tj ET\n";
  return text;
}

// Tries strokes, then the Symbol font, then blocks; a character that none of them knows is printed
// as '?'.
std::string SpecialCharacter(Cell cell, char32_t character) {
  for (const BoxCharacter& box : BoxCharacters) {
    if (box.Character == character) return BoxLines(cell, box.Arms);
  }
  if (const size_t at = SymbolCharacters.find(character); at != std::u32string_view::npos) {
    return Text(cell, "S", SymbolCodes.substr(at, 1));
  }
  const auto [left, bottom, width] = cell;
  switch (character) {
    case U'█': return Block(left, bottom, width, CellHeight);
    case U'▓': return Block(left, bottom, width, CellHeight, ".25");
    case U'▒': return Block(left, bottom, width, CellHeight, ".5");
    case U'░': return Block(left, bottom, width, CellHeight, ".75");
    case U'▄': return Block(left, bottom, width, CellHeight / 2);
    case U'▀': return Block(left, bottom + CellHeight / 2, width, CellHeight / 2);
    case U'▌': return Block(left, bottom, width / 2, CellHeight);
    case U'▐': return Block(left + width / 2, bottom, width / 2, CellHeight);
    case U'■': return Block(left + width / 6, bottom + BaseLine, width * 2 / 3, CellHeight / 3);
    default: return Text(cell, "R", "?");
  }
}

std::string RunContent(const TextRun& run) {
  const int width = run.Style.Wide ? 2 * CellWidth : CellWidth;
  const Cell first{LeftEdge + run.Column * CellWidth, TopEdge - (run.Line + 1) * CellHeight, width};
  const std::string_view font = run.Style.Bold ? "B" : "R";
  // ASCII has the same codes in the code page and in Courier's encoding, so such a run needs no
  // conversion. An underlined run takes the long way even if blank, since its line must be drawn.
  if (IsPlainAscii(run.Bytes) && !run.Style.Underlined) {
    return run.Bytes.find_first_not_of(' ') == std::string::npos ? "" : Text(first, font, run.Bytes);
  }

  std::string content;
  // Courier's encoding agrees with Unicode up to U+00FF.
  std::string latin;
  Cell latin_start = first;
  // Sets the characters collected so far as one text; blanks alone leave no mark and are dropped.
  const auto set_latin = [&] {
    if (!Trim(latin).empty()) content += Text(latin_start, font, latin);
    latin.clear();
  };

  Cell cell = first;
  for (const char byte : run.Bytes) {
    if (const char32_t character = FromCodePage(byte); character <= 0xFF) {
      if (latin.empty()) latin_start = cell;
      latin += static_cast<char>(character);
    } else {
      // What was collected must be set first, or characters after the special one would be placed
      // as if it took up no cell. "a│b" gives a text, strokes and a second text with its own
      // start.
      set_latin();
      content += SpecialCharacter(cell, character);
    }
    cell.Left += width;
  }
  set_latin();
  // After the loop cell.Left is the right edge of the last cell, so the line spans the whole run,
  // closing blanks included.
  if (run.Style.Underlined) content += Stroke(first.Left, first.Bottom + 8, cell.Left, first.Bottom + 8);
  return content;
}

std::string SheetStream(const Sheet& sheet) {
  // Scales the page to tenths of a point and makes strokes half a point wide. The projecting caps
  // of "2 J" fill the corners where strokes meet.
  std::string content = ".1 0 0 .1 0 0 cm 5 w 2 J\n";
  for (const TextRun& run : sheet) content += RunContent(run);
  // The line break before endstream does not count towards the length.
  return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream";
}

std::string Reference(size_t object) {
  return std::to_string(object) + " 0 R";
}

// Numbers the objects from 1 in the order in which they are added; the first is the catalogue.
class PdfFile {
 public:
  explicit PdfFile(size_t expected_size) { Bytes_.reserve(expected_size); }

  void Add(std::string_view object) {
    // The offset has to be taken before the object is appended. A cross-reference entry must be
    // exactly 20 bytes long, hence the ten digits and the blank before the line break.
    std::string offset = PadLeft(std::to_string(Bytes_.size()), 10);
    std::replace(offset.begin(), offset.end(), ' ', '0');
    Offsets_ += offset + " 00000 n \n";
    Bytes_.append(std::to_string(Next_++)).append(" 0 obj\n").append(object).append("\nendobj\n");
  }

  size_t Next() const { return Next_; }

  // Call once, after the last Add: it moves the bytes out. The table's own offset is taken before
  // the table is appended, and the size counts the free entry 0 as well.
  std::string Finish() {
    const std::string size = std::to_string(Next_);
    const std::string start = std::to_string(Bytes_.size());
    Bytes_ += "xref\n0 " + size + "\n0000000000 65535 f \n" + Offsets_;
    Bytes_ += "trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
    return std::move(Bytes_);
  }

 private:
  std::string Bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::string Offsets_;
  size_t Next_ = 1;
};

}  // namespace

std::string SheetsAsPdf(const std::vector<Sheet>& sheets) {
  // Objects 1 to 5 are the fixed ones below, so sheet i has its page at 6 + 2i and its content at
  // 7 + 2i. The page list needs these numbers before the pages exist.
  const size_t first_page = 6;
  std::string pages;
  for (size_t i = 0; i < sheets.size(); ++i) pages += Reference(first_page + 2 * i) + ' ';

  const size_t full_sheet_size = 8192;
  PdfFile file(sheets.size() * full_sheet_size);
  file.Add("<< /Type /Catalog /Pages 2 0 R >>");
  file.Add("<< /Type /Pages /Kids [" + pages + "] /Count " + std::to_string(sheets.size()) + " >>");
  file.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
  file.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold /Encoding /WinAnsiEncoding >>");
  file.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
  for (const Sheet& sheet : sheets) {
    // Next() is still this page's own number while the text is put together, so one more is the
    // stream added right after it.
    file.Add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Contents " +
             Reference(file.Next() + 1) + " /Resources << /Font << /R 3 0 R /B 4 0 R /S 5 0 R >> >> >>");
    file.Add(SheetStream(sheet));
  }
  return file.Finish();
}

}  // namespace dravok
