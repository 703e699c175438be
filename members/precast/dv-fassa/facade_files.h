// AUFTRAG.FAS lists the orders; each order keeps its positions in a file FAS-POS.nnn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "members/precast/dv-fassa/facade.h"

namespace dravok::fassa {

template <class Record>
struct RecordFile {
  std::string Name;
  std::vector<Record> Rows;
  // Until the file has been read to its end it may hold more than Rows, and the first save keeps a copy.
  bool MayHoldMore = true;
};

using OrderFile = RecordFile<OrderRecord>;
using PositionFile = RecordFile<PositionRecord>;

inline constexpr std::string_view OrderFileName = "AUFTRAG.FAS";
std::string PositionFileName(std::string_view order_number);

// A missing file has no rows. A damaged one throws RuntimeError, and the rows before the damage stay.
void ReadOrderFile(OrderFile& file);
void ReadPositionFile(PositionFile& file);

// Both throw RuntimeError, and the old file then stays.
void WriteOrderFile(OrderFile& file);
void WritePositionFile(PositionFile& file);

// Null if there is none of exactly this text.
const OrderRecord* FindOrder(const OrderFile& file, std::string_view number);
const PositionRecord* FindPosition(const PositionFile& file, std::string_view name);

// Both replace the row of that number or name, or else add one.
void StoreOrder(OrderFile& file, const OrderRecord& order);
void StorePosition(PositionFile& file, const PositionRecord& position);

// A typed text as it comes back from a file, which lacks some characters.
std::string AsStored(std::string_view text);
// A new order needs a free row and a position file of its own.
bool CanHoldOrder(const OrderFile& file, std::string_view number);
bool CanHoldPosition(const PositionFile& file, std::string_view name);

}  // namespace dravok::fassa
