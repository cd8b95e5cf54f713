// Texts of machining's screens.
#include "machining/result_texts.h"

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::machining {

// One line, with a second only for root flag 1 or 2; any other flag adds nothing.
std::vector<std::string> dpf0Lines(double Dpf0Mm, int rootFlag) {
  std::vector<std::string> out{"Diametro limite dell'evolvente di taglio al piede:  Dpf0 =" + fVq(fq2(Dpf0Mm)) + " mm"};
  if (rootFlag == 1) out.push_back(std::string("   (con sottotaglio") + ")");
  if (rootFlag == 2) out.push_back(std::string("   (con sottotaglio") + " da protuberanza)");
  return out;
}

// A single gear reads "sulla dentatura" whatever g; in a pair g 1 is the pinion and any other g
// the wheel.
std::string dataReadyLine(int g, bool pair) {
  const char* which = !pair ? "sulla dentatura" : g == 1 ? "sul pignone" : "sulla ruota";
  return std::string("I dati per le indagini Unev ") + which + " sono predisposti.";
}

// Gear 1's fillet limits gear 2's contact, hence the Dca2 and DaL2 labels; any g other than 1 gets
// the gear 1 wording.
std::vector<std::string> contactLimitLines(int g, double DcaMm) {
  const std::string v = fVq(fq2(DcaMm));
  if (g == 1) return {"Il fillet del pignone limita il contatto della ruota a:  ", "    Dca2 = DaL2 = " + v};
  return {"Il fillet della ruota limita il contatto del pignone a:", "    Dca1 = DaL1 = " + v};
}

// The three extra lines appear only for a deviation strictly below -2; -2 itself adds none.
std::vector<std::string> formGroundUndercutLines(double deviation) {
  std::vector<std::string> out{"La concomitanza del sottotaglio e della rettifica di forma pu\u00F2",
                               "dare falso contatto. Non viene analizzata in dettaglio da Unev."};
  if (deviation < -2) {
    out.push_back("Pu\u00F2 darsi che la deviazione negativa del tratto rettilineo");
    out.push_back("eviti il falso contatto, a scapito del rapporto di condotta.");
    out.push_back("Se volete un'analisi, simulate una rettifica a inviluppo.");
  }
  return out;
}

std::vector<std::string> notAnalysableLines() {
  return {"Unev non \u00E8 in grado di definire il fillet di questa dentatura.",
          "Si pu\u00F2 solo stampare il riepilogo del taglio con utensile Fellows."};
}

// The single short line is used unless there is a protuberance and Xg0 is at least 0.75. With a
// protuberance and Xg0 0.8, three lines are given. externalRack adds one more line.
std::vector<std::string> seekFailedLines(bool protuberance, double Xg0, bool externalRack) {
  const std::string first = "Il programma non pu\u00F2 definire il profilo di taglio di questa dentatura";
  std::vector<std::string> out;
  if (!protuberance || Xg0 < 0.75) {
    out.push_back(first + ".");
  } else {
    out.push_back(first);
    out.push_back("(essendo concomitanti protuberanza e alto coefficiente di spostamento");
    out.push_back(" di dentatura  Xg0  nella generazione di taglio).");
  }
  if (externalRack) out.push_back("(Il grafico di profili tagliati da creatore si pu\u00F2 ottenere per inviluppo.)");
  return out;
}

// The second line is added only for a finished gear.
std::vector<std::string> errorConditionLines(bool finished) {
  std::vector<std::string> out{"Siamo in condizione di errore. Battere Esc per tornare al menu."};
  if (finished) out.push_back("Se possibile, provare con diverse condizioni di lavorazione.");
  return out;
}

}  // namespace okel::machining
