// Texts of the grinding dialogues and results.
#include "machining/grinding_texts.h"

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::machining {

std::vector<std::string> grindingOptionLines(int finishKind, double beta, bool pair) {
  std::vector<std::string> out{"Opzioni per la rettifica:", ""};
  // Form grinding from the solid replaces the generating choice with a plain notice.
  if (finishKind == 3) {
    out.push_back("E' prevista la rettifica di forma dal pieno.");
  } else {
    out.push_back("   1 :  Generazione per inviluppo tipo Reishauer o Niles tradizionali");
    out.push_back("          oppure mola di forma simulante inviluppo (input ro_aG/Mn > 0 ! )");
  }
  out.push_back("");
  // Above 30 degrees of helix, this page explains why only generating grinding is analysed. It
  // suggests a profiled wheel with rounding above 0, or a separate virtual spur gear with
  // Z/cos(beta)^3, and it stops before the form options.
  if (beta > 30 && finishKind != 3) {
    out.insert(out.end(),
               {"Per \u00DF > 30\u00B0 Unev analizza soltanto la rettifica a inviluppo.",
                "Se si vuol eseguire la rettifica di forma:",
                " - Se la rettificatrice lo permette si pu\u00F2 profilare una mola di forma che simuli",
                "    la rettifica a inviluppo. In tal caso, battere Invio e introdurre ro_aG/Mn > 0.",
                " - Altrimenti si esamini a parte la coppia virtuale con  \u00DF = 0,  Z virtuale = Z/cos(\u00DF)^3.",
                "Battere Invio per esaminare la rettifica a inviluppo o Esc per uscire."});
    return out;
  }
  out.push_back("   2 :  Rettifica di forma, definizione diretta del profilo di testa della mola");
  out.push_back("          (ad arco di cerchio + eventuale tratto rettilineo)");
  // Option 3 is listed only for helical gears, matching how the option keys treat "3".
  if (beta != 0) {
    out.push_back("   3 :  Rettifica di forma, definizione del fillet rettificabile (arco di cerchio");
    out.push_back("          + eventuale tratto rettilineo) nella sezione trasversale del dente");
  }
  // The "i" hint is omitted for form grinding from the solid, which already uses iOption 2. With a
  // mating gear, it adds that the option inhibits the rotation check.
  if (finishKind != 3) {
    out.push_back("");
    out.push_back(
        "In caso di rettifica di forma, premettere \u00ABi\u00BB [\u00ABI\u00BB] se si vuol esaminare l'intero");
    out.push_back("profilo di testa della mola anche quando non tocchi il fondo dente. ");
    if (pair) {
      out.push_back("Tale opzione inibisce l'esame della coppia in rotazione.");
      out.push_back("E' superflua se si vuol rettificare anche il fondo dente.");
    }
  }
  return out;
}

OrientationText orientationText(const std::vector<OrientationRow>& rows, double Mn) {
  OrientationText t;
  t.heading = {"Orientamento per la scelta del campo d'indagine:", "Distanza della mola dal fondo",
               "Diametro limite DpfG dell'evolvente rettificabile [mm]"};
  for (const OrientationRow& r : rows) {
    // The distance is shown per module and in mm. Example: q 0.04 with Mn 3 shows 0.04 Mn and 0.12
    // mm.
    std::string left = fVq(fq2(r.q)) + " Mn  =  " + fVq(fq3(r.q * Mn)) + " mm";
    // Rows under grinding show the mark instead of a diameter, since DpfGMm was not computed for
    // them.
    std::string right = r.underGrinding ? "(con sottorettifica)" : fVq(fq2(r.DpfGMm));
    t.rows.emplace_back(std::move(left), std::move(right));
  }
  return t;
}

std::vector<TextLine> zeroDegreeLines(double m0Mm) {
  // The first line says grinding at 0 degrees inside the base circle is not programmed. The second
  // gives the least accepted distance m0Mm, with the "accepted only if" part in bold.
  return {plain("Non \u00E8 programmato il caso della rettifica a  0\u00B0  entro il cerchio base."),
          {Piece{"Distanza della mola dal fondo:  il programma"}, Piece{"  l'accetta solo se  ", Piece::Bold},
           Piece{"\u2265", Piece::Plain}, Piece{" " + fVq(fq2(m0Mm)) + " mm"}}};
}

std::vector<TextLine> stepCheckLines(const StepCheckInput& in) {
  const std::string& w = in.word;
  std::vector<TextLine> out;
  // The first warning recommends a preliminary cut with protuberance before 0-degree grinding.
  if (in.zeroDegree && !in.protuberance)
    out.push_back(plain("Attenzione:  per rettifica a 0\u00B0, consigliabile taglio preliminare con protuberanza!"));
  if (in.protuberance) {
    out.push_back(plain("Attenzione: impiegandosi utensile con protuberanza, \u00E8 buona regola evitare gradini"));
    out.push_back(plain("di " + w + ". In caso vi siano, si faccia il controllo grafico in Rotazione"));
    out.push_back(plain("che non interferiscano con l'orlo di testa della dentatura coniugata."));
  }
  // Without the mating gear no interference check is possible, so the lines stop after this
  // warning.
  if (!in.pair) {
    out.push_back(plain("Attenzione: Non essendo in memoria i dati della dentatura coniugata, non \u00E8"));
    out.push_back(plain("possibile controllare che un gradino di " + w + " non interferisca con"));
    out.push_back(plain("l'orlo di testa della dentatura coniugata."));
    return out;
  }
  // Either no risk or no computed margin counts as no risk of interference.
  if (!in.atRisk || !in.margin) {
    out.push_back(plain("Non ci sono rischi d'interferenza del fillet di " + w));
    out.push_back(plain("con lo spigolo di testa al limite dell'evolvente della dentatura coniugata."));
    return out;
  }
  out.push_back(plain("Margine tra lo spigolo al limite di testa dell'evolvente della dentatura"));
  // The margin is stated against the grinding step's corner for a 0-degree wheel, and against the
  // step of the given word otherwise.
  out.push_back(
      plain("coniugata ( Dpa =" + fVq(fq2(in.DpaMm)) + ")  " +
            (in.zeroDegree ? std::string("e lo spigolo del gradino di rettifica:  ") : "e il gradino di " + w + ":  ") +
            fVq(fq2(*in.margin)) + " mm."));
  out.push_back(plain("NB:  pu\u00F2 essere errato per ingranamenti anomali, ad es. molto spostati rispetto al punto"));
  out.push_back({Piece{"primitivo. Per vedere se vi sia margine \u00E8 decisiva "},
                 Piece{"l'analisi grafica della Rotazione.", Piece::BoldItalic}});
  return out;
}

FinishedStart finishedStartLines(const std::string& word, double rDpfMn, double rIntMn, double Mn, bool under,
                                 int rootFlag, bool protuberance) {
  FinishedStart f;
  // Example: rDpfMn 10.2 with Mn 2 gives 40.8 mm.
  f.DpfMm = 2 * rDpfMn * Mn;
  std::string value = "  " + fVq(fq2(f.DpfMm)) + " mm";
  if (under) value += " (con sotto" + word + ")";
  // When the crossing lies below rDpf, the reachable diameter is itself Dpf.
  if (rIntMn < rDpfMn) value += "  =  Dpf";
  f.lines.push_back(plain("Diametro limite dell'evolvente ottenibile di " + word + ":" + value));
  // When the crossing lies at or above rDpf, the involute really starts at the crossing, because
  // of undercut or protuberance. That diameter replaces DpfMm. Example: rIntMn 10.5 with Mn 2
  // gives 42.0 mm instead of 40.8.
  if (rIntMn >= rDpfMn && (rootFlag != 0 || protuberance)) {
    const std::string real = fVq(fq2(2 * rIntMn * Mn));
    if (protuberance) {
      f.lines.push_back(plain("In realt\u00E0, a causa della protuberanza dell'utensile di taglio, l'evolvente"));
      f.lines.push_back(plain("ha inizio su un diametro  Dpf =" + real + " mm"));
    } else {
      f.lines.push_back(plain("In realt\u00E0, a causa del sottotaglio, l'evolvente ha inizio su un diametro"));
      f.lines.push_back(plain("  Dpf =" + real + " mm"));
    }
    f.DpfMm = 2 * rIntMn * Mn;
  }
  // A set root flag adds a note that Dpf is invalid if the graphics show a step and a witness of
  // the cut fillet.
  if (rootFlag != 0) {
    f.lines.push_back(plain("(NB:  Dpf non valido - e lavorazione da correggere! - se la grafica evidenzia"));
    f.lines.push_back(plain(" un gradino di " + word + " al piede e un \u00ABtestimone\u00BB del fillet di taglio.)"));
  }
  return f;
}

std::vector<TextLine> wheelDataLines(const WheelDataInput& in) {
  std::vector<TextLine> out;
  out.push_back(plain("Gli altri dati di rettifica sono:"));
  out.push_back({Piece{"a", Piece::Greek}, Piece{"nG =" + fVq(fq5(in.alfaNG)) + "\u00B0"}});
  TextLine rho{Piece{"r", Piece::Greek}, Piece{"aG/Mn =" + fVq(fq4(in.roAGMn))}};
  // RfG0, and the lines explaining it, appear only for wheels other than 0 degrees. It is the tip
  // radius rtMn in mm.
  if (in.alfaNG != 0) rho.push_back(Piece{"          RfG0 =" + fVq(fq2(in.rtMn * in.Mn)) + " mm"});
  out.push_back(rho);
  if (in.alfaNG != 0) {
    out.push_back(plain("dove RfG0 \u00E8 la distanza a cui passa la testa della mola (tipo Niles o Reishauer)"));
    // The wheel's distance from the space bottom is (rt - rf) Mn. This assumes no heat-treatment
    // distortion before grinding.
    out.push_back(plain("dal centro della ruota in esame.  Ossia:  la mola passa a " +
                        fVq(fq3((in.rtMn - in.rfMn) * in.Mn)) + " mm  dal fondo del"));
    out.push_back(plain("vano, se non si sono avute deformazioni da trattamento prima della rettifica."));
  }
  out.push_back(plain("Per la rettifica di un fianco per volta, la mola (Niles o Reishauer) deve avere"));
  // With a rounding above 0, the thickness limit is noted as referring to theoretical sharp
  // corners.
  out.push_back(plain("uno spessore di testa inferiore a " + fVq(fq3(in.tipThicknessMm)) + " mm" +
                      (in.roAGMn == 0 ? "." : "  (riferito a teorici spigoli vivi).")));
  return out;
}

}  // namespace okel::machining
