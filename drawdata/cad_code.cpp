// Values, records and files of the CAD code of one gear.
#include "drawdata/cad_code.h"

#include <algorithm>
#include <cmath>

#include "common/files/archive.h"
#include "common/files/handoff.h"
#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel::drawdata {

namespace fs = std::filesystem;

// Rounds every value to the precision the records print. The result slots are offset by g, so
// gears 1 and 2 read neighbouring entries.
GearValues gearValues(const DrawingJob& job, int g) {
  const OkelData& d = job.data;
  const GearBlock& b = d.gear(g);
  const CheckTable& t = job.table;
  GearValues v;
  v.z = g == 1 ? d.Z1 : d.Z2;
  v.zMate = g == 1 ? d.Z2 : d.Z1;
  v.Aw = fq3(d.pair.Aw);
  v.awUpper = job.centreUpper, v.awLower = job.centreLower;
  v.dw = fq3(g == 1 ? d.pair.dw1 : d.pair.dw2);
  v.Dcf = fq2(d.result(2 + g));
  v.DcfL = fq2(d.result(4 + g));
  v.Mn = fq8(d.Mn), v.alfaN = fq8(d.alfaN), v.beta = fq8(d.beta), v.betaB = fq8(d.betaB);
  const WorkingSet w = gearWorkingSet(d, g);
  v.x = fq8(b.X), v.d = fq5(w.d), v.db = fq5(w.db), v.Da = fq3(b.Da);
  const TipTolerance& tip = job.gear(g).tip;
  v.tipGiven = tip.given;
  // Without a given tip tolerance, daUpper and daLower keep their defaults and are still printed,
  // because no record blanking covers them.
  if (tip.given) v.daUpper = tip.upper, v.daLower = tip.lower;
  v.Df = fq2(d.result(10 + g)), v.H = fq2(d.result(12 + g));
  v.Ha0Mn = fq4(b.Ha0Mn), v.roA0Mn = fq3(b.roA0Mn), v.U0Mn = fq3(b.U0Mn);
  v.Us = fq3(b.stock(d.Mn));
  v.finished = finished(d, g);

  // The larger of two deviations first.
  auto pairOf = [&](CheckRow r1, CheckRow r2, int col, double& upper, double& lower) {
    // Orders the pair whatever the row order: -0.05 and -0.12 give upper -0.05, lower -0.12.
    const double a = fq4(t.at(g, r1, col)), c = fq4(t.at(g, r2, col));
    upper = std::max(a, c), lower = std::min(a, c);
  };
  v.span = spanStored(job, g);
  if (v.span) {
    v.Zw = t.at(g, kFinalFirst, kColSpan);
    v.Wn = fq3(t.at(g, kFinalSecond, kColSpan));
    pairOf(kCutFirst, kCutSecond, kColDeviationMm, v.cutWnUpper, v.cutWnLower);
    pairOf(kFinalFirst, kFinalSecond, kColDeviationMm, v.WnUpper, v.WnLower);
    // Example: Wn = 40, betaB = 15 deg gives 40 * 0.2588 = 10.35.
    v.Bw = fq2(v.Wn * fsn(d.betaB));
  }
  v.pins = pinsStored(job, g);
  if (v.pins) {
    v.phi = fq5(t.at(g, kFinalFirst, kColPins));
    v.M = fq3(t.at(g, kFinalSecond, kColPins));
    pairOf(kCutFirst, kCutSecond, kColPinDeviation, v.cutMUpper, v.cutMLower);
    pairOf(kFinalFirst, kFinalSecond, kColPinDeviation, v.MUpper, v.MLower);
  }
  return v;
}

// The blanking below addresses records by their 1-based position in this list, so inserting or
// moving a record shifts which ones are blanked.
std::array<DrawingRecord, kRecordCount> drawingRecords(const GearValues& v, ValueStyle s) {
  auto n = [s](double x) { return drawingValue(x, s); };
  auto dms = [s](double a) { return drawingDMS(a, s); };
  std::array<DrawingRecord, kRecordCount> r = {{
      {" Z =", n(v.z)},
      {" zconiug =", n(v.zMate)},
      {" Aw =", n(v.Aw)},
      {" scost_Aw_s =", n(v.awUpper)},
      {" scost_Aw_i =", n(v.awLower)},
      {" Dw =", n(v.dw)},
      {" Dcf =", n(v.Dcf)},
      {" DcfL =", n(v.DcfL)},
      {" Mn =", n(v.Mn)},
      {" alfa_n =", n(v.alfaN)},
      {" alfa_n_dms =", dms(v.alfaN)},
      {" beta =", n(v.beta)},
      {" beta_dms =", dms(v.beta)},
      {" beta_b =", n(v.betaB)},
      {" beta_b_dms =", dms(v.betaB)},
      {" X =", n(v.x)},
      {" D =", n(v.d)},
      {" Db =", n(v.db)},
      {" Da =", n(v.Da)},
      {" scost_Da_s =", n(v.daUpper)},
      {" scost_Da_i =", n(v.daLower)},
      {" Df =", n(v.Df)},
      {" H =", n(v.H)},
      {" Ha0/Mn =", n(v.Ha0Mn)},
      {" roa0/Mn =", n(v.roA0Mn)},
      {" U0/Mn =", n(v.U0Mn)},
      {" Us [mm] =", n(v.Us)},
      {" Zw =", n(v.Zw)},
      {" Wn_nom =", n(v.Wn)},
      {" scost0_Wn_s =", n(v.cutWnUpper)},
      {" scost0_Wn_i =", n(v.cutWnLower)},
      {" scost_Wn_s =", n(v.WnUpper)},
      {" scost_Wn_i =", n(v.WnLower)},
      {" Bw =", n(v.Bw)},
      {" phi =", n(v.phi)},
      {" M_nom =", n(v.M)},
      {" scost0_M_s =", n(v.cutMUpper)},
      {" scost0_M_i =", n(v.cutMLower)},
      {" scost_M_s =", n(v.MUpper)},
      {" scost_M_i =", n(v.MLower)},
  }};
  auto blank = [&r](int from, int to) {  // records from..to, 1-based
    for (int i = from; i <= to; ++i) r[static_cast<std::size_t>(i - 1)] = {" -", " -"};
  };
  // 30-31 and 37-38 are the cutting deviations of span and pins, blanked for an unfinished gear;
  // 28-34 run from Zw to Bw and 35-40 from phi to scost_M_i. Overlapping ranges only write the
  // same dash twice.
  if (!v.finished) blank(30, 31), blank(37, 38);
  if (!v.span) blank(28, 34);
  if (!v.pins) blank(35, 40);
  return r;
}

std::string cadCodeName(const std::string& typed) { return fileNameOf(typed); }

namespace {
// Compares the absolute paths after weakly_canonical has resolved their existing prefix.
bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return ca == cb;
}

// The code files of the working folder that another file of the suite owns or
// that the end of the job wipes.
bool reservedInWorkingFolder(const std::string& name) {
  for (const std::string& file : {name + ".txt", name + ".wri"}) {
    for (const char* p : kWipePatterns)
      if (matchesWipePattern(file, p)) return true;
    for (const char* owned : {"Fnote1.txt", "Fnote2.txt", "File1.wri", "File2.wri"})
      if (matchesWipePattern(file, owned)) return true;
  }
  return false;
}

// A relative typed path lands under workDir.
fs::path basePath(const std::string& typed, const fs::path& workDir) {
  const fs::path p = archiveFilePath(typed);
  return p.is_absolute() ? p : workDir / p;
}
}  // namespace

// Checks in order: blank, quotes, a suffix on the bare name, missing name, then reserved names. A
// blank entry returns Empty with no message. A reserved name is refused only when it would land in
// the working folder itself; the same name elsewhere passes.
CadNameCheck checkCadName(const std::string& typed, const fs::path& workDir) {
  using V = CadNameCheck::Verdict;
  if (typed.find_first_not_of(' ') == std::string::npos) return {V::Empty, {}};
  if (typed.find('"') != std::string::npos) return {V::Quote, "Niente virgolette nel nome!"};
  const std::string name = cadCodeName(typed);
  if (name.find('.') != std::string::npos) return {V::Suffix, "Senza suffisso!"};
  if (name.find_first_not_of(' ') == std::string::npos) return {V::NoName, "Manca il nome del file!"};
  if (reservedInWorkingFolder(name) && sameFolder(basePath(typed, workDir).parent_path(), workDir))
    return {V::Reserved, "Nome riservato ai file di lavoro nella cartella corrente: scegliere un altro nome!"};
  return {};
}

// One header line with the code name, then one line per record (key followed by value), then one
// line per note.
RecordWriter cadCodeContent(const GearValues& v, const GearNotes& notes, const std::string& codeName,
                            ValueStyle style) {
  RecordWriter out;
  out.text(" Codice = " + codeName);
  out.endLine();
  for (const auto& r : drawingRecords(v, style)) {
    out.text(r.key);
    out.text(r.value);
    out.endLine();
  }
  for (const auto& n : notes) {
    out.text(n);
    out.endLine();
  }
  return out;
}

// Writes .txt before .wri. If .wri fails, the old .txt content is written back, or the new .txt is
// removed when none existed before. If an old .txt existed but could not be read, the new one
// stays. The .wri error is returned in every case.
std::optional<FileError> writeCadCode(const std::string& typed, const RecordWriter& content, const fs::path& workDir) {
  const std::string base = basePath(typed, workDir).string();
  const fs::path txt = base + ".txt", wri = base + ".wri";
  std::optional<std::string> before;
  std::error_code ec;
  const bool existed = fs::exists(txt, ec);
  if (existed)
    if (auto old = readWholeFile(txt, typed + ".txt")) before = *old;
  if (auto err = writeFileAtomic(txt, content, typed + ".txt")) return err;
  auto err = writeFileAtomic(wri, content, typed + ".wri");
  if (err) {
    if (before)
      writeFileAtomic(txt, *before, typed + ".txt");
    else if (!existed)
      fs::remove(txt, ec);
  }
  return err;
}

}  // namespace okel::drawdata
