// Keys and files for the frame programs and POLYF, from which their jobs and tests are put together.
#pragma once

#include <string>

#include "tests/harness/workplace.h"

namespace dravok::frame_keys {

// Start screen, title and drive.
inline const std::string Start = "  C\r\r";
// The four lines, typed, and the header menu.
inline const std::string Header = "Halle 3\rMeier\r\rBüro Ost\r\rAm Weg 1\r\r";
inline const std::string NoProtocol = "\r\r";
inline const std::string NoSaving = "\r\r\r";
inline const std::string Pictures = "\r\r";
// From "Neuer Lastfall ?" to the end screen.
inline const std::string Finish = "\r\r" + NoSaving;

inline std::string File(const std::string& name) {
  return "1\r" + name + '\r';
}

// A two-hinged portal, 6 m wide and 4 m high, next to rigid in length, with 20 kN/m on the beam and
// 10 kN sideways. It is typed without its right leg, which a correction adds.
inline const std::string HalfPortal = "\r" + Header +
                                      "3\r\r0,0\r0,4\r6,4\r\r"
                                      "2\r1\r\r"
                                      "1\r1\rT2\r\r"
                                      "\r"
                                      "E2\r1-2\r99\r.004\r\r\r";
inline const std::string PortalLoads = "\r1\r2,10,0,0\r\r1\r2\r20,20,0,0\r\r\r";
inline const std::string RightLeg =
    "\r1\r2\r4\r\r"
    "4\r1\r\r6,0\r\r"
    "3\r1\r\r3,4\r\r"
    "2\r1\r1\r4,1,1,0\r\r"
    "E2\r3\r99\r.004\r\r";

// BALKEN: two members of 3 m between clamped ends, with a hinge at the end of the first.
inline const std::string BeamSystem =
    "\"Projekt\"\"Auftrag\"\"Büro West\"\"Am Markt 2\"\n"
    " 3 \n 0  0 \n 3  0 \n 6  0 \n"
    " 2 \n 1 \n 2 \n 2 \n 3 \n"
    " 2 \n 1 \n 3 \n 0 \n 0 \n 0 \n 1 \n 1 \n 1 \n 0 \n 0 \n 0 \n"
    " 1 \n 1 \n 0 \n 0 \n 0 \n 0 \n 0 \n 1 \n 0 \n 0 \n 0 \n 0 \n 0 \n 0 \n"
    " 30000000 \n .2  .004 \n .2  .004 \n";
// 10 kN on the hinge's node, and 5 kNm on the released end.
inline const std::string BeamLoads =
    " 1 \n 0 \n 0 \n 0 \n 0 \n 10 \n 0 \n 0 \n 0 \n 0 \n"
    " 1 \n 0 \n 0 \n 0 \n 0 \n 0 \n 5 \n"
    " 0 \n 0 \n";
inline const std::string LoadBeam = Start + File("BALKEN") + File("BALKEN");

inline void WriteBeam(const Workplace& place) {
  place.Write("BALKEN--.SYS", BeamSystem);
  place.Write("BALKEN--.BEL", BeamLoads);
}

// POLYF: monitor, printer and drive; the four header lines and their menu; an L with legs 4 and 3 long
// and 1 thick, and the two lists that follow it.
inline const std::string PolygonSetup = "3\r2\rC\r\r";
inline const std::string PolygonHeader = "Winkel\rMeier\rBüro Ost\rAm Weg 1\r\r";
inline const std::string Angle = "\r" + PolygonHeader + "6\r\r0,0\r4,0\r4,1\r1,1\r1,3\r0,3\r\r\r";

}  // namespace dravok::frame_keys
