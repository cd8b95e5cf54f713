// Texts of the shaper-cutter analysis.
#include "shaper/texts.h"

#include <charconv>
#include <cmath>

#include "common/numtext.h"

namespace okel::shaper {

namespace {

// Only 2, 3 and 5 decimals get their own fq step before fVq; any other count, such as value(x, 4),
// falls through to fVq of the unrounded value.
std::string value(double v, int decimals) {
  switch (decimals) {
    case 2:
      return fVq(fq2(v));
    case 3:
      return fVq(fq3(v));
    case 5:
      return fVq(fq5(v));
  }
  return fVq(v);
}

bool hasVodData(const OkelData& d) {
  // block99 rows are counted from 1, so row r reads element r - 1 in column 0; for example, row 86
  // reads block99[85][0].
  const auto row = [&](int r) { return d.block99[static_cast<std::size_t>(r - 1)][0]; };
  // Vod data count as present when rows 86 and 87 are both nonzero, or when row 88 alone is
  // nonzero.
  return (row(86) != 0 && row(87) != 0) || row(88) != 0;
}

}  // namespace

// Each gear's notes are gathered apart and added under their own heading, so a gear with nothing
// to say adds no heading either.
std::vector<std::string> openingNotes(const OkelData& d) {
  std::vector<std::string> out;
  const bool vod = hasVodData(d);
  // For a pair the loop visits gear 1 then gear 2; for a single gear it starts at 2, so only the
  // second block is examined.
  for (int g = d.isPair() ? 1 : 2; g <= 2; ++g) {
    const GearBlock& b = d.gear(g);
    const int finish = g == 1 ? d.finish1 : d.finish2;
    // Only gear 2 can be internal, so gear 1 always takes the external wording.
    const bool internal = g == 2 && d.isInternal();
    std::vector<std::string> notes;
    if (finish == kFormGrinding)
      notes.push_back(g == 1 ? "  prevista rettifica di forma dal pieno. Dati Fellows non significativi."
                             : "  rettifica di forma dal pieno. Dati Fellows non significativi.");
    // The test is on the sum of H0, tauN and Hpf0 being above zero, not on each value by itself.
    const bool topping = b.H0 + b.tauN + b.Hpf0 > 0;
    if (topping) {
      notes.push_back("Sono presenti dati di creatore per semitopping o topping.");
      notes.push_back("L'analisi di taglio con utensile-pignone li fa perdere.");
    }
    if (b.U0Mn != 0) notes.push_back("L'analisi di taglio con utensile-pignone azzera i dati di protuberanza.");
    // The Vod warning is one sentence over three lines: "...addendum di utensile", then optionally
    // "o un azzeramento di protuberanza", then "li cancella".
    if (vod) {
      notes.push_back("Sono presenti dati Vod. Una modifica dell'addendum di utensile");
      // The middle line appears only when topping data or protuberance will be lost as well, since
      // only then is there a zeroing to mention.
      if (topping || b.U0Mn != 0) notes.push_back("o un azzeramento di protuberanza");
      notes.push_back("li cancella.");
    }
    if (notes.empty()) continue;
    // A pair names the gear as pinion or wheel 2; a single gear names only whether its teeth are
    // internal or external.
    if (d.isPair())
      out.push_back(g == 1 ? "PIGNONE:" : (internal ? "RUOTA 2 INTERNA:" : "RUOTA 2 ESTERNA:"));
    else
      out.push_back(internal ? "DENTATURA INTERNA" : "DENTATURA ESTERNA");
    out.insert(out.end(), notes.begin(), notes.end());
  }
  // The closing hint is added only when at least one gear produced notes, so an empty result still
  // means there is nothing to show.
  if (!out.empty()) out.push_back("Se non avete salvato i dati attuali, potete tornare a Okel e farlo.");
  return out;
}

// Both grinding kinds share the "rettificato" text, shaving has its own, and any other kind gets
// the text for a profile finished by the tool; the leading blanks are part of each text.
std::string buildTextOfFinishing(int finishKind) {
  switch (finishKind) {
    case kGrinding:
    case kFormGrinding:
      return "         Profilo rettificato    ";
    case kShaving:
      return "         Profilo sbarbato       ";
  }
  return "         Profilo finito di utensile";
}

std::vector<ResultLine> analysisLines(const Analysis& a, const ShaperGear& gear, const CutterInput& in) {
  std::vector<ResultLine> out;
  const Cutter& c = a.cutter;
  const std::string g = std::to_string(gear.ws.g);
  // screen = false marks a line that is printed but not shown; greek is the Latin key of a letter
  // drawn before the label, and 0 means none.
  auto line = [&](const std::string& label, const std::string& v, bool screen = true, char greek = 0) {
    out.push_back({greek, label, v, false, screen});
  };
  // A heading carries no value and is never flagged for the screen.
  auto heading = [&](const std::string& label) { out.push_back({0, label, "", true, false}); };

  heading("Dati dell'utensile:");
  line("Z0,  numero di denti", fVq(c.Z0), false);
  // An X0 of exactly 0 prints as "0" instead of going through fVq.
  line("X0,  coeff. di spostamento nello stato di affilatura", c.X0 == 0 ? "0" : fVq(c.X0), false);
  line("Ha0/Mn,  addendum nominale", fVq(c.Ha0Mn), false);
  line("D0a,  diametro di testa", value(c.D0a, 3));
  line("Spessore di testa teorico dell'utensile (tra evolventi)", c.pointed ? kPointed : value(c.tipThickness, 3));
  if (in.tip == TipKind::Chamfered) {
    const Chamfer& ch = a.chamfer;
    // Lc appears twice: with 5 decimals on screen, and with 3 decimals in the printed lines
    // further down.
    line("Smussi di testa, lunghezza tangenziale, mm", value(ch.Lc, 5), true);
    line("Ha0u/Mn,  addendum nominale utile", value(ch.Ha0uMn, 3), false);
    line("Smussi di testa simmetrici, lunghezza tangenziale, mm", value(ch.Lc, 3), false);
    line("Smussi di testa, radialmente, mm", value(ch.radialDepth, 3), false);
    line("Spessore normale di testa effettivo", value(ch.effectiveThickness, 2));
  } else {
    line("a0/Mn,  raggio di arrotondamento di testa dell'utensile", value(a.rhoMn, 5), true, 'r');
  }
  // Any outcome other than Done or Dpf0Failed ends the list after the cutter data.
  if (a.outcome != Outcome::Done && a.outcome != Outcome::Dpf0Failed) return out;

  heading("Limitazioni e dati del dente costruito:");
  const Limits& l = a.limits;
  if (l.internal) {
    line("Coeff. di non interferenza teste risp. al  Da2", value(l.coeffDa2, 3));
    if (l.hasCoeffDaL2) line("Coeff. di non interferenza teste risp. al  DaL2", value(l.coeffDaL2, 3));
    // When a coefficient is negative, the recommendation is added as a label with an empty value.
    if (l.negativeCoefficient()) line(kRecommendation, "");
  }
  line("Diametro di piede effettivo,  Df" + g, value(a.eng.Df, 2));
  line("Altezza di dentatura effettiva,  H" + g, value(a.eng.H, 2));
  // The clearance belongs to the mating gear, so 3 - g turns gear 1 into 2 and gear 2 into 1.
  if (gear.pair) line("Gioco sulla testa del dente coniugato,  C" + std::to_string(3 - gear.ws.g), value(a.eng.C, 2));
  const std::string form = l.formFound ? value(l.dF0, 2) : "  -";
  line("dF0,  diametro di forma dell'utensile", l.cutterUndercut ? form + "  (utensile con sottotaglio)" : form);
  // The tip diameter is a minimum for an internal gear and a maximum for an external one.
  const std::string tipLabel =
      std::string("Diametro di testa  ") + (gear.internal() ? " minimo" : " massimo") + " Da" + g + ",  valore orientativo";
  if (l.formFound) line(tipLabel, value(l.tipLimit, 2));
  // For an undercut cutter, the label stands alone with no value and the base-circle value follows
  // on its own line; if formFound is also set, the label appears twice.
  if (l.cutterUndercut) {
    line(tipLabel, "");
    line(" se l'utensile ha evolvente reale dal cerchio base", value(l.tipLimitBase, 2));
  }
  // Dpf0 is listed only for Done, so a Dpf0Failed analysis skips straight to the engagement data.
  if (a.outcome == Outcome::Done) {
    // An rDpf0Mn of 1e8 or more prints as a dash instead of a diameter.
    const std::string dpf0 = a.rDpf0Mn >= 1e8 ? "  -" : value(a.Dpf0(), 2);
    line("Dpf0_" + g + ",  diametro limite dell'evolvente di taglio verso il piede",
         a.undercut ? dpf0 + "  (con sottotaglio)" : dpf0);
  }

  heading("Dati d'ingranamento fra utensile e pezzo a fine taglio:");
  line("A" + g + ",  interasse", value(a.eng.A, 5));
  line("t" + g + ",  angolo di pressione trasversale d'ingranamento", value(a.eng.alfaTw, 5), true, 'a');
  line("Xg0_" + g + ",  coeff. di spost. di generazione di taglio della dentatura", value(a.eng.xg, 5), false);
  return out;
}

std::optional<double> typedNumber(std::string text) {
  // Only plain blanks are trimmed; a text of blanks alone, or an empty text, gives no number.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  // The length runs from the first to the last non-blank character inclusive; that last character
  // must exist once a first one was found.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // Only the first comma becomes a point, so " 1,5 " gives 1.5, while "1,5,2" keeps a comma that
  // stops from_chars before the end and is rejected.
  if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  // The plus sign is removed because std::from_chars does not accept a leading '+'.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double v = 0;
  // The default general format accepts exponents, so "2e-3" parses to 0.002.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The parse is rejected if it fails, goes out of range, leaves characters unread, or yields
  // infinity or NaN (both of which from_chars can read).
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string roundingPrompt(double rhoMaxMn) {
  return "Input raggio arrot. testa utens. / Mn (max. =" + fVq(rhoMaxMn) + " - input 1e9 per darlo):";
}

std::string approvalText(TipKind tip) {
  // The third choice changes only the tip corners, and its wording follows the corner kind:
  // chamfers for Chamfered, roundings for anything else.
  return std::string(" 1:  approviamo       2:  diverso utensile       ") +
         (tip == TipKind::Chamfered ? "3:  modifichiamo solo gli smussi di testa"
                                    : "3:  modifichiamo solo gli arrotond. di testa");
}

std::string tipText(TipKind tip) {
  switch (tip) {
    case TipKind::Rounded:
      return "         spigoli arrotond.";
    case TipKind::Chamfered:
      return "         spigoli smussati";
    // Sharp breaks out of the switch to share the "spigoli vivi" text with any value not listed.
    case TipKind::Sharp:
      break;
  }
  return "         spigoli vivi";
}

// alfaN is written into the third line through fVq, followed by a degree sign.
std::vector<std::string> helpLines(double alfaN) {
  return {
      "Utensile:  Z0,  X0,  numero di denti e coeff. di spost. nello stato attuale di affilatura",
      "(per utensili esistenti si misuri lo scartamento e si chiami «Viro» da Okel);",
      "angolo di pressione normale  " + fVq(alfaN) + "°  per appross., accettabile nel calcolo del diametro di base.",
      "Ha0/Mn (addendum di utensile): una modifica azzera gli eventuali dati Vod.",
      "\u03C1a0/Mn :  è assunto = 0 (spigoli vivi). Cliccando su testa utensile, si assegnano",
      "raggi di arrotondamento o smussi (in grafica, equivalenti ad arrotondamenti). ",
      "Per denti esterni l'analisi Fellows sostituisce i dati presenti di taglio di creatore.",
      "Per denti interni la definizione dei dati è obbligatoria per accedere a Unev.",
      "Tutte le analisi si possono stampare qui. L'ultima di ogni ruota resta in memoria.",
      "Il ricalcolo si chiede dopo averle ultimate, per ambedue le ruote se è il caso.",
      "Output dati: in video quelli indispensabili per decidere, in stampa completi. NOTARE:",
      "in output si ha la virgola decimale, mentre l'input richiede come sempre il punto.",
  };
}

std::vector<std::string> advancedHelpLines() {
  return {
      "Se il «coeffic. di non interferenza teste» per denti interni è < 0, occorre controllo grafico.",
      "Procedura: approvato l'utensile, si torna a Okel con «Ricalcolo  -->  Okel»; in Unev si chiede",
      "«Fellows/ruota» e si osserva l'ingranamento di utensile e ruota girando passo a passo:",
      "le teste non devono toccarsi fuori della zona di taglio (ritorno e rientro dell'utensile).",
      "Se l'utensile non permette analisi grafiche dirette (raggio primitivo di lavoro oltre il centro",
      "dell'arrotondamento di testa), si può assegnare in Okel un creatore fittizio di pari addendum",
      "e raggio di testa, che dia lo stesso diametro di piede, e controllare in Unev il fillet ottenuto.",
      "In caso di interferenza si riduce il numero di denti dell'utensile o se ne aumenta lo spostamento,",
      "o si riduce il diametro di testa limite della ruota (DaL2) in Okel, e si ripete l'analisi.",
      "(Un programma specifico per dentature interne da brocciare è disponibile a parte.)",
  };
}

}  // namespace okel::shaper
