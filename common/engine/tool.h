// The generating tool of a tooth space (rack-type, pinion-type or a fillet
// given as an arc) and the generator: the tool with the gear it cuts, built
// from the cutting record. Lengths per normal module, angles in degrees unless
// marked radians.
#pragma once

#include "common/files/az9c.h"

namespace okel {

struct GeneratingTool {
  enum class Kind { Rack, Pinion, Arc };
  Kind kind = Kind::Rack;
  double rho = 0;  // tip rounding radius (rack and pinion-type; 0 a sharp tip)
  // rack-type (hob or rack)
  double h = 0;     // depth of the tip-rounding centre below the rolling line
  double e = 0;     // lateral position of the tip-rounding centre from the tooth axis
  double beta = 0;  // helix angle of the generation
  double r = 0;     // rolling radius of the gear
  // pinion-type (Fellows) cutter
  double rw0 = 0;    // rolling radius of the cutter
  double R0 = 0;     // radius of the centre of the cutter's tip rounding
  double z0 = 0;     // cutter teeth
  double tau0 = 0;   // angular phase of the cutter, radians
  double betaT = 0;  // helix angle at R0
  double rw = 0;     // rolling radius of the gear
  // fillet given as an arc
  double rf = 0;    // root radius
  double rhoF = 0;  // arc radius
};

// The tool with what the point routines need of the gear, and the constants
// they would otherwise recompute at every point.
struct Generator {
  GeneratingTool tool;
  double s = 1;        // +1 external, -1 internal teeth
  double z = 0;        // teeth of the gear
  double rb = 0;       // base radius
  double rCutEnd = 0;  // outer end of the cut involute (limits r1 of an external gear)
  // derived by prepare()
  double halfPitch = 0;  // pi/z, the mirror between the references
  double cosBeta = 1, cosBetaT2 = 1, z0OverZ = 0;

  // Fills the derived constants; call after changing the tool or the gear.
  void prepare();
};

// Depth of the tip-rounding centre of a rack-type tool: Ha0/Mn - Xg0 - rho/Mn.
double rackDepth(const Az9cRecord& record);

// The generator of the cut tooth space of a cutting record: a fillet given as
// an arc when its flag is set, else a pinion-type cutter when its flag is not 0,
// else a rack-type tool; gear data (s, z, rb) from the record.
Generator makeGenerator(const Az9cRecord& record);

}  // namespace okel
