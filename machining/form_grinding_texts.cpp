// Texts of form grinding.
#include "machining/form_grinding_texts.h"

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::machining {

// Fixed text with no input: a single bold piece opens the block, then the eight plain lines follow
// in the order of the list.
std::vector<TextLine> formUndercutLines() {
  std::vector<TextLine> out{{Piece{"Si ha sottotaglio.", Piece::Bold}}};
  for (const char* l : {"Per la rettifica:  tratto rettilineo allineato all'evolvente o poco deviato.",
                        "(Convenzionalmente:  deviazione negativa = la mola scava pi\u00F9 in dentro.)",
                        "Nota:  la mola di forma non pu\u00F2 eseguire l'evolvente fino al cerchio base.",
                        "Unev assume un diametro limite  Dpf  dell'evolvente di rettifica prossimo",
                        "al limite  Dpf0  dell'evolvente di taglio. Bench\u00E9 si tratti solo di una ipotesi,",
                        "il confronto tra i fillet di rettifica e di taglio in pratica \u00E8 attendibile.",
                        "La definizione esatta dei parametri di profilatura della mola e il controllo",
                        "che i dati non diano errore possono esser fatti solo dal software di macchina."})
    out.push_back(plain(l));
  return out;
}

// Two plain lines, then one line chosen by option, then nine more plain lines, all in a fixed
// order.
std::vector<TextLine> formWarningLines(int option) {
  std::vector<TextLine> out;
  for (const char* l : {"In caso di forte sottotaglio pu\u00F2 darsi che Unev non trovi l'intersezione",
                        "tra i profili di rettifica e di taglio, dando una grafica anomala."})
    out.push_back(plain(l));
  // Option 3 picks the fillet line; any other option, including the default 2, picks the
  // wheel-profile line.
  out.push_back(plain(option == 3 ? "Ripetete battendo \u00ABi\u00BB per esaminare il fillet rettificabile dalla mola."
                                  : "Ripetete battendo \u00ABi\u00BB per esaminare il profilo della mola."));
  for (const char* l : {"(In tal caso non potrete per\u00F2 esaminare la coppia in rotazione.)",
                        "Provate con una forte deviazione negativa, utile per liberare il fianco",
                        "del dente, accertandovi che sia fattibile sulla rettificatrice.",
                        "Se ancora la grafica del fillet \u00E8 anomala, simulate una rettifica",
                        "a inviluppo (a volte simulabile anche sulla rettificatrice di forma).",
                        "ATTENZIONE:", "se Unev trova che il sottotaglio limita la condotta del dente coniugato,",
                        "CON  RETTIFICA  DI  FORMA  E'  PROBABILE  IL  FALSO  CONTATTO.",
                        "Pu\u00F2 giovare una forte deviazione negativa, ma Unev non analizza il caso."})
    out.push_back(plain(l));
  return out;
}

std::vector<TextLine> formRangeLines(const FormRangeText& in) {
  std::vector<TextLine> out;
  // Without a usable range only these three lines are returned: no rounding values and no
  // protuberance note.
  if (!in.exists) {
    for (const char* l : {"Unev non \u00E8 in grado di affrontare questa rettifica di forma. Battete Esc per uscire",
                          "e simulate rettifica a inviluppo. Oppure potreste provare con maggior distanza dal",
                          "fondo, con rischio di falso contatto o di blocco del programma."})
      out.push_back(plain(l));
    return out;
  }
  // A gear seen through its virtual spur gear gets its Dpf through fq1, any other through fq2.
  const double dpf = in.helical ? fq1(in.DpfMaxMm) : fq2(in.DpfMaxMm);
  // Each rounding line is a Greek-styled "r" piece followed by one plain piece with the rest of
  // the label and its values.
  out.push_back({Piece{"r", Piece::Greek}, Piece{"aGmax/Mn =" + fVq(in.roMax) + "   con Dpf =" + fVq(dpf)}});
  // formRange leaves roMin at 0 when the base circle lies below the wheel bottom, so in that case
  // this line is left out.
  if (in.roMin > 0)
    out.push_back(
        {Piece{"r", Piece::Greek}, Piece{"aGmin/Mn =" + fVq(in.roMin) + "   con Dpf = Db =" + fVq(fq2(in.DbMm))}});
  // The caller sets protuberance when the gear's U0Mn is non-zero and the root flag is 2.
  if (in.protuberance) {
    out.push_back(
        plain("Creatore con protuberanza + rettifica di forma non \u00E8 l'accoppiata pi\u00F9 consigliabile."));
    out.push_back(plain("I grafici del fillet mostreranno se restano \u00ABtestimoni\u00BB del profilo di taglio."));
  }
  return out;
}

// A missing rounding is reported first, so the deviation shows only in the other fault (the wheel
// under itself).
std::vector<std::string> formSegmentFaultLines(double deviation, bool noRounding) {
  if (noRounding)
    return {"Con tratto rettilineo cos\u00EC lungo la mola non ha raggio di testa positivo:",
            "ridurre il tratto rettilineo o la deviazione."};
  return {"Con deviazione di " + fVq(deviation) + "\u00B0:",
          "possibile condizione di errore per mola in sottosquadro."};
}

std::vector<TextLine> formResultLines(const FormResultText& in) {
  std::vector<TextLine> out;
  // Root diameter in mm from the wheel bottom per module: for example rGMn 10 and Mn 2 give 40,
  // passed through fq2.
  const double Df = fq2(2 * in.rGMn * in.Mn);
  out.push_back({Piece{"__________________", Piece::Bold}});
  out.push_back(plain("Rettifica di forma"));
  // Kind 3 always shows Df. Otherwise Df shows only when the wheel bottom lies below the cut root
  // radius rfMn.
  if (in.finishKind == 3)
    out.push_back(plain("Rettifica dal pieno. Diametro di piede:   Df =" + fVq(Df) + " mm"));
  else if (in.rGMn < in.rfMn)
    out.push_back(plain("La mola lavora il fondo dente. Diametro di piede:   Df =" + fVq(Df) + " mm"));
  out.push_back(plain("Diametro limite tra evolvente e fillet:   Dpf =" + fVq(fq2(2 * in.rDpfMn * in.Mn)) + " mm"));
  // The undercut branch is tested first, so the option 3 fillet radius and the wheel rounding
  // lines appear only on a gear without undercut.
  if (in.undercut) {
    out.push_back(plain("Rettifica di forma dopo sottotaglio d\u00E0 rischio di falso contatto, anche"));
    out.push_back(plain("se Dpf sembra favorevole. Esaminare graficamente la coppia in rotazione."));
    // The segment length per module becomes mm through Mn: ellMn 0.5 with Mn 3 shows 1.5 mm,
    // through fq3.
    out.push_back(plain((in.option == 3 ? "Tratto di fillet rettilineo in sezione trasversale ="
                                        : "La mola ha un tratto rettilineo in sezione assiale =") +
                        fVq(fq3(in.ellMn * in.Mn)) + " mm   deviato di  " + fVq(in.deviation) + "\u00B0."));
    // A deviation of exactly 0 takes the positive wording.
    out.push_back(plain(in.deviation >= 0 ? "(Deviazione positiva: la mola scava meno in dentro.)"
                                          : "(Deviazione negativa: la mola scava pi\u00F9 in dentro.)"));
  } else if (in.option == 3) {
    out.push_back(plain("Raggio dell'arco del fillet in sezione trasversale:"));
    out.push_back({Piece{"r", Piece::Greek}, Piece{"ft =" + fVq(fq3(in.ro * in.Mn)) + " mm"}});
  } else {
    out.push_back(plain("Raggio di arrotondamento di testa della mola a disco di riferimento"));
    out.push_back(plain("(centrata nel vano tra i denti) in sezione assiale:"));
    out.push_back({Piece{"r", Piece::Greek}, Piece{"aG =" + fVq(fq3(in.ro * in.Mn)) + " mm"}});
    // formProfile sets roIndicative when the chosen rounding is within 0.01 of roMax.
    if (in.roIndicative) {
      out.push_back(plain("   valore orientativo per ottenere arco continuo:"));
      out.push_back(plain("diminuirlo se il software di macchina segnala errore."));
    }
  }
  // This second undercut note comes after the segment lines and before the "i" option lines.
  if (in.undercut) {
    out.push_back(plain("La mola di forma non pu\u00F2 generare evolvente fino al cerchio base. Il Dpf indicato"));
    out.push_back(
        plain("\u00E8 solo una ipotesi: il valore effettivo dipende dai parametri di profilatura della mola."));
  }
  // iOption 1 is the same choice that makes runFormPass ask formGroundProfile for the whole head.
  if (in.iOption == 1) {
    out.push_back(plain(in.option == 3
                            ? "Si \u00E8 scelto di esaminare tutto il fillet che potrebbe essere rettificato."
                            : "Si \u00E8 scelto di esaminare il profilo di testa della mola."));
    out.push_back(
        plain("Ci\u00F2 vale anche per il disegno completo del dente. E' disabilitata la grafica di coppia."));
  }
  // These two closing lines are added in every case.
  out.push_back(plain("In Unev il comando delle coordinate \u00E8 inattivo, perch\u00E9 queste sono"));
  out.push_back(plain("affidate al software proprio della rettificatrice."));
  return out;
}

}  // namespace okel::machining
