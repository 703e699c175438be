#include "girder/dv-einft/force_lines.h"

#include <gmock/gmock.h>

namespace dravok::girder::einft {
namespace {

using enum Support;

SectionForces ForcesOf(std::vector<Load> loads, float span = 10, Support left = Hinged,
                       Support right = Hinged) {
  return ComputeSectionForces({left, right, span, std::move(loads)}).Table;
}

// A load on 10 m, by the textbook: the simple beam's reactions, its forces at 3 m, and the load terms
// L and R (6·E·I/l times its end rotations), from which the three-moment equation gives the end moments.
struct Textbook {
  girder::Load Load;
  float A, B;
  float MomentAt3, ShearAt3;
  float L, R;
};

constexpr Textbook Cases[] = {
    // F·a·b·(l + b)/l², F·a·b·(l + a)/l²
    {{LoadType::Point, 100, 4}, 60, 40, 180, 60, 384, 336},
    // q·l²/4
    {{LoadType::Uniform, 10}, 50, 50, 105, 20, 250, 250},
    // M·(3b²/l² − 1), M·(1 − 3a²/l²)
    {{LoadType::Moment, 50, 2}, -5, 5, 35, -5, 46, 44},
    // q·c·b·(l² − b² − c²/4)/l², and the same with a
    {{LoadType::Partial, 10, 4, 4}, 24, 16, 67, 14, 144, 128},
    // l²·(8·q1 + 7·q2)/60, l²·(7·q1 + 8·q2)/60
    {{LoadType::Linear, 6, 12}, 40, 50, 90.3f, 19.3f, 220, 230},
    // q·l²/4 · (1 − 2α² + α³)
    {{LoadType::Trapezoid, 12, 4}, 36, 36, 94.5f, 22.5f, 223.2f, 223.2f},
    {{LoadType::Trapezoid, 12, 2}, 48, 48, 118, 24, 278.4f, 278.4f},
    {{LoadType::Trapezoid, 10, 0}, 50, 50, 105, 20, 250, 250},
};

TEST(ForceLines, EveryLoadAgreesWithItsClosedFormOnAllSupports) {
  for (const Textbook& book : Cases) {
    const std::tuple<Support, Support, float, float> systems[] = {
        {Hinged, Hinged, 0, 0},
        {Fixed, Hinged, -book.L / 2, 0},
        {Hinged, Fixed, 0, -book.R / 2},
        {Fixed, Fixed, (book.R - 2 * book.L) / 3, (book.L - 2 * book.R) / 3},
    };
    for (const auto& [left, right, ma, mb] : systems) {
      SCOPED_TRACE(testing::Message() << "load " << &book - Cases << ", MA " << ma << ", MB " << mb);
      const SectionForces forces = ForcesOf({book.Load}, 10, left, right);
      const float shear = (mb - ma) / 10;
      EXPECT_NEAR(forces.A.Moment, ma, 1e-3f);
      EXPECT_NEAR(forces.B.Moment, mb, 1e-3f);
      EXPECT_NEAR(forces.Points[0].Shear, book.A + shear, 1e-3f);
      EXPECT_NEAR(forces.Points[10].Shear, -book.B + shear, 1e-3f);
      EXPECT_NEAR(forces.Points[3].Moment, book.MomentAt3 + ma + 3 * shear, 1e-3f);
      EXPECT_NEAR(forces.Points[3].Shear, book.ShearAt3 + shear, 1e-3f);
    }
  }
}

TEST(ForceLines, APointLoadOnASupportCountsThere) {
  const SectionForces forces =
      ForcesOf({{LoadType::Point, 30, 0}, {LoadType::Point, 70, 7.4f}}, 7.2f + 0.3f * 2 / 3);
  EXPECT_NEAR(forces.A.Shear, 30, 1e-3f);
  EXPECT_NEAR(forces.B.Shear, 70, 1e-3f);
}

TEST(ForceLines, FindsTheLargestFieldMoment) {
  struct Case {
    std::vector<Load> Loads;
    float Moment;
    float Position;
  };
  const Case cases[] = {
      {{{LoadType::Point, 100, 3.3f}}, 221.1f, 3.3f},
      {{{LoadType::Point, 33, 2.3f}, {LoadType::Point, 33, 7.7f}}, 75.9f, 7.7f},
      {{{LoadType::Moment, -50, 0}}, 0, 0},
      {{}, 0, 0},
  };
  for (const auto& [loads, moment, position] : cases) {
    const SectionForces forces = ForcesOf(loads);
    EXPECT_NEAR(forces.LargestMoment, moment, 1e-3f);
    EXPECT_NEAR(forces.LargestMomentPosition, position, 1e-4f);
  }
}

}  // namespace
}  // namespace dravok::girder::einft
