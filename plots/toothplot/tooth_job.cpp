// Reading the files of toothplot and writing GRA back.
#include "plots/toothplot/tooth_job.h"

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::toothplot {

double ToothJob::rrefMn() const { return z / (2 * fcs(beta)); }

std::string toothplotGearName(int g, bool pair, double sign2) {
  if (g == 1) return "PIGNONE  1";
  // A negative sign2 marks the internal gear.
  if (pair) return std::string("RUOTA  2  ") + (sign2 < 0 ? "INTERNA" : "ESTERNA");
  return std::string("DENTI  ") + (sign2 < 0 ? "INTERNI" : "ESTERNI");
}

Result<ToothJob> loadToothJob(const std::filesystem::path& dir) {
  // OKEL is read first, then GRA, and the first read that fails is returned.
  auto okelData = readOkel(okelPath(dir));
  if (!okelData) return okelData.error();
  auto gra = readGra(dir, kGraFileName);
  if (!gra) return gra.error();
  ToothJob job;
  job.gra = *gra;
  // Any gear number other than 1 or 2 is reported as GRA's first value out of range, with that
  // value's text.
  if (gra->g != 1 && gra->g != 2) {
    FileError e;
    e.file = kGraFileName;
    e.kind = FileError::Kind::OutOfRange;
    e.valueIndex = 1;
    e.token = shortestText(gra->g);
    return e;
  }
  job.g = gra->g == 1 ? 1 : 2;
  const OkelData& d = *okelData;
  // Teeth and finishing kind are taken from OKEL for the gear GRA names; module and helix are
  // shared.
  job.z = job.g == 1 ? d.Z1 : d.Z2;
  job.mn = d.Mn;
  job.beta = d.beta;
  job.finish = job.g == 1 ? d.finish1 : d.finish2;
  job.gearName = toothplotGearName(job.g, d.isPair(), d.sign2);
  auto cut = readAz9e(dir, job.g);
  if (!cut) return cut.error();
  job.cut = *cut;
  // A finished gear takes the profile file named in GRA, else the chosen number; with neither,
  // finished stays empty and the job is still returned.
  if (job.finish != 0) {
    if (!gra->profileFile.empty()) {
      auto f = readAz9f(dir, gra->profileFile);
      if (!f) return f.error();
      job.finished = *f;
    } else if (gra->chosenProfile > 0) {
      auto f = loadFinishingProfile(dir, job, gra->chosenProfile);
      if (!f) return f.error();
      job.finished = *f;
    }
  }
  return job;
}

Result<Az9fFile> loadFinishingProfile(const std::filesystem::path& dir, const ToothJob& job, int k) {
  return readAz9f(dir, az9fFileName(job.g, k));
}

std::optional<FileError> writeChosenProfile(const std::filesystem::path& dir, const ToothJob& job, int k) {
  // Only a copy changes: job.gra keeps the profile it was loaded with.
  GraFile g = job.gra;
  g.profileFile = az9fFileName(job.g, k);
  g.chosenProfile = k;
  return writeGra(dir, kGraFileName, g);
}

}  // namespace okel::toothplot
