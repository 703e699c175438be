#include "platform/date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/record.h"

namespace dravok {
namespace {

// The real day on which a date was typed, then the typed date; each as day, month, year.
constexpr std::string_view TypedDateFile = "datum.sys";

Date HostDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

}  // namespace

bool IsValidDate(Date date) {
  if (date.Year < 1980 || date.Year > 2099) return false;
  if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31) return false;
  return (std::chrono::year(date.Year) / date.Month / date.Day).ok();
}

Date Today() {
  // A missing or damaged file only means that no typed date holds.
  RecordReader in = OpenRecord(TypedDateFile, [](const RuntimeError&) {});
  Date typed_on;
  Date typed;
  in.Read(typed_on.Day, typed_on.Month, typed_on.Year, typed.Day, typed.Month, typed.Year);
  const Date host = HostDate();
  return typed_on == host && IsValidDate(typed) ? typed : host;
}

void SetDate(Date date) {
  if (!IsValidDate(date)) throw RuntimeError(Fault::IllegalValue, "Dieses Datum ist unzulässig.");
  const Date host = HostDate();
  SaveRecord(TypedDateFile, [&](RecordWriter& out) {
    out.Values(host.Day, host.Month, host.Year, date.Day, date.Month, date.Year);
  });
}

std::string DateText(Date date) {
  std::string text = Format("##{}##{}####", date.Day, ".", date.Month, ".", date.Year);
  std::replace(text.begin(), text.end(), ' ', '0');
  return text;
}

}  // namespace dravok
