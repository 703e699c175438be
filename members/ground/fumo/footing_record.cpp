#include "members/ground/fumo/footing_record.h"

#include "platform/record.h"

namespace dravok::fumo {
namespace {

// Hands the values to `visit` in the order of the file's 26 lines.
template <class Record, class Visit>
void VisitLines(Record& record, const Visit& visit) {
  auto& size = record.Input.Size;
  auto& [permanent, live] = record.Input.Loads;
  auto& socket = record.SocketLoad;
  visit(record.ProjectFile.Drive, record.ProjectFile.Name, record.Input.Position, record.Job);
  visit(record.Input.AllowablePressure, size.LX, size.AX, size.Bx, size.LY, size.By, size.D);
  visit(permanent.N, permanent.H, permanent.M, live.N, live.H, live.M);
  visit(record.ConcreteCode, record.SteelCode, record.StripRatio, record.ProposalFactor);
  visit(record.SocketColumnWidth, socket.M, socket.DeltaM, socket.N, socket.H);
}

}  // namespace

FootingRecord ReadFootingRecord(std::string_view path) {
  RecordReader in = OpenRecord(path);
  FootingRecord record;
  VisitLines(record, [&](auto&... values) { in.Read(values...); });
  // With a value too many, the others have slipped into the wrong places.
  in.Require(in.AtEnd());
  return record;
}

void WriteFootingRecord(std::string_view path, const FootingRecord& record) {
  SaveRecord(path, [&](RecordWriter& out) {
    VisitLines(record, [&](const auto&... values) { out.Values(values...); });
  });
}

}  // namespace dravok::fumo
