/*
 * Reads and writes a bar list in one fixed order. The file names no fields, so a change to the
 * order in one function must be made in the other as well.
 */
#include "members/ground/dv-stahl/bar_list_file.h"

namespace dravok::stahl {

BarList ReadBarListFile(RecordReader in) {
  BarList list;
  for (std::string* text :
       {&list.JobNumber, &list.BuildingProject, &list.Client, &list.SteelGrade, &list.PlanNumber}) {
    in.ReadQuoted(*text);
  }
  int count = 0;
  in.Read(count);
  // Checked before the first position is read; 0 and 1000 themselves are accepted.
  in.Require(count >= 0 && count <= MostPositions);
  while (list.Count() < count) {
    auto& [number, bar_count, diameter, cut_length] = list.Positions.emplace_back();
    for (std::string* text : {&number, &bar_count, &diameter, &cut_length}) in.ReadQuoted(*text);
  }
  return list;
}

// The count goes out ahead of the positions because the reader's loop depends on it.
void WriteBarListFile(RecordWriter& out, const BarList& list) {
  out.Values(Quoted(list.JobNumber), Quoted(list.BuildingProject), Quoted(list.Client),
             Quoted(list.SteelGrade), Quoted(list.PlanNumber), list.Count());
  for (const auto& [number, bar_count, diameter, cut_length] : list.Positions) {
    out.Line(Quoted(number) + Quoted(bar_count) + Quoted(diameter) + Quoted(cut_length));
  }
}

}  // namespace dravok::stahl
