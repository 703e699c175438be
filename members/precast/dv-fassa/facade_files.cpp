/*
 * Keeps orders and positions as rows in memory and moves them to and from their files. The
 * templates hold the shared logic, and the ReadRow and WriteRow overloads supply the field order
 * of a record. MayHoldMore links reading to writing: it stays set when a read breaks off, and the
 * next save then copies the old file before replacing it. The CanHold functions are to be asked
 * before a Store function, which checks no limit itself.
 */
#include "members/precast/dv-fassa/facade_files.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/record.h"
#include "platform/text.h"

namespace dravok::fassa {
namespace {

// These limits are applied to new rows in CanHoldOrder and CanHoldPosition; reading a longer file
// does not cut it off.
constexpr size_t MostOrders = 100;
constexpr size_t MostPositions = 300;

// The fields have to be read in the order in which WriteRow puts them out, so a change to one
// function needs the same change in the other. This holds for the position rows below too.
void ReadRow(RecordReader& in, OrderRecord& order) {
  in.ReadQuoted(order.OrderNumber);
  in.ReadQuoted(order.ProjectName);
  in.Read(order.BoltDiameter, order.ConcreteGrade, order.WindReinforcement);
}

void WriteRow(TextOut& out, const OrderRecord& order) {
  out.Line("{}{}{}{}{}", Quoted(order.OrderNumber), Quoted(order.ProjectName), order.BoltDiameter,
           order.ConcreteGrade, order.WindReinforcement);
}

void ReadRow(RecordReader& in, PositionRecord& row) {
  in.ReadQuoted(row.Name);
  in.Read(row.HeightClass, row.WallDistance, row.Width, row.Height, row.Thickness, row.SupportDistance,
          row.ScrewDistance, row.OpeningWidth, row.OpeningHeight, row.StaticDepth);
}

void WriteRow(TextOut& out, const PositionRecord& row) {
  out.Line("{}{}{}{}{}{}{}{}{}{}{}", Quoted(row.Name), row.HeightClass, row.WallDistance, row.Width,
           row.Height, row.Thickness, row.SupportDistance, row.ScrewDistance, row.OpeningWidth,
           row.OpeningHeight, row.StaticDepth);
}

// The first of NAME.ALT1, NAME.ALT2 and so on that is still free.
std::string CopyName(const std::string& name) {
  // The name is not reserved. ReadRows announces it and WriteRows works it out again, so both
  // agree as long as no such copy appears in between.
  for (int number = 1;; ++number) {
    if (std::string copy = name + ".ALT" + std::to_string(number); !FileExists(copy)) return copy;
  }
}

template <class Record>
void ReadRows(RecordFile<Record>& file) {
  file.Rows.clear();
  if (!FileExists(file.Name)) return;
  // Adds to the reader's message the name under which the next save will keep the damaged file,
  // and leaves the error's kind as it was.
  RecordReader in(ReadTextFile(file.Name), file.Name, [&](const RuntimeError& error) {
    throw RuntimeError(error.Kind(),
                       Format("{} Sie wird als {} gesichert.", error.what(), CopyName(file.Name)));
  });
  while (!in.AtEnd()) {
    Record row;
    ReadRow(in, row);
    // A row is added once it has been read in full, so damage in the middle of a row drops that
    // row and keeps those before it.
    file.Rows.push_back(row);
  }
  file.MayHoldMore = false;
}

template <class Record>
void WriteRows(RecordFile<Record>& file) {
  // Copies the raw bytes, because Rows lacks what could not be read. If the copy throws, the flag
  // is still set and the old file has not been touched.
  if (file.MayHoldMore && FileExists(file.Name)) WriteBytes(CopyName(file.Name), ReadBytes(file.Name));
  file.MayHoldMore = false;
  SaveRecord(file.Name, [&](RecordWriter& out) {
    for (const Record& row : file.Rows) WriteRow(out, row);
  });
}

template <class Record>
const Record* Find(const std::vector<Record>& rows, std::string Record::*key, std::string_view text) {
  // Takes the first row whose key equals the text exactly. The pointer leads into the vector, so
  // it must not be used after a row has been added.
  const auto row = std::ranges::find(rows, text, key);
  return row == rows.end() ? nullptr : &*row;
}

template <class Record>
void Store(std::vector<Record>& rows, std::string Record::*key, const Record& record) {
  // A known key is overwritten in place, which keeps the order of the rows in the file.
  if (const auto row = std::ranges::find(rows, record.*key, key); row != rows.end()) {
    *row = record;
  } else {
    rows.push_back(record);
  }
}

}  // namespace

std::string PositionFileName(std::string_view order_number) {
  // The dashes fill up short numbers: "7" becomes "--7", and an empty number "---".
  return "FAS-POS." + Right("----" + std::string(order_number), 3);
}

void ReadOrderFile(OrderFile& file) {
  ReadRows(file);
}

void ReadPositionFile(PositionFile& file) {
  ReadRows(file);
}

void WriteOrderFile(OrderFile& file) {
  WriteRows(file);
}

void WritePositionFile(PositionFile& file) {
  WriteRows(file);
}

const OrderRecord* FindOrder(const OrderFile& file, std::string_view number) {
  return Find(file.Rows, &OrderRecord::OrderNumber, number);
}

const PositionRecord* FindPosition(const PositionFile& file, std::string_view name) {
  return Find(file.Rows, &PositionRecord::Name, name);
}

void StoreOrder(OrderFile& file, const OrderRecord& order) {
  Store(file.Rows, &OrderRecord::OrderNumber, order);
}

void StorePosition(PositionFile& file, const PositionRecord& position) {
  Store(file.Rows, &PositionRecord::Name, position);
}

std::string AsStored(std::string_view text) {
  // Going through the code page and back gives a typed text the form it has after a save, so it
  // can be compared with keys read from a file.
  return FromCodePage(ToCodePage(text));
}

bool CanHoldOrder(const OrderFile& file, std::string_view number) {
  const std::string position_file = PositionFileName(number);
  // Comes first, so it applies to orders already listed as well. A listed order then passes even
  // if the table is full.
  if (!IsPlainName(position_file)) return false;
  if (FindOrder(file, number) != nullptr) return true;

  // Numbers with the same last three characters would write into one file, as 9123 and 1123 do.
  // Case is ignored because 12a and 12A can name the same file.
  const bool shares_file = std::ranges::any_of(file.Rows, [&](const OrderRecord& order) {
    return EqualsIgnoringCase(PositionFileName(order.OrderNumber), position_file);
  });
  return CanBeQuoted(number) && !shares_file && file.Rows.size() < MostOrders;
}

bool CanHoldPosition(const PositionFile& file, std::string_view name) {
  return FindPosition(file, name) != nullptr || (CanBeQuoted(name) && file.Rows.size() < MostPositions);
}

}  // namespace dravok::fassa
