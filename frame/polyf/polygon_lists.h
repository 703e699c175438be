// The list of the vertices with their section values, which serves as protocol and as result.
#pragma once

#include <string>
#include <string_view>

#include "frame/common/frame_paper.h"
#include "frame/common/table.h"
#include "frame/polyf/polygon_project.h"

namespace dravok::polyf {

inline constexpr std::string_view VertexCountLabel = "Knotenzahl N=";
inline const std::string VertexColumns = "         Y         Z      ";

std::string VertexCountLine(const PolygonProject& project);
frame::TextLines VertexRows(const PolygonProject& project);

void ShowPolygonList(Console& console, const PolygonProject& project, const PolygonValues<double>& values);
// It leaves the next page begun.
void PrintPolygonList(frame::FramePaper& paper, const PolygonProject& project,
                      const PolygonValues<double>& values);

}  // namespace dravok::polyf
