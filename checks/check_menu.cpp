// Commands, enabling rules and help page of the checks menu.
#include "checks/check_menu.h"

namespace okel::checks {

const std::array<CheckCommand, kCommandCount>& checkCommands() {
  // The order is the command index used everywhere: 0 to 8 the checks, 9 Help, 10 Esc (key code
  // 27); layout, enabledCommands and menuKey all rely on it, and Help and Esc are told apart by
  // index since both start kMenu.
  static const std::array<CheckCommand, kCommandCount> commands = {{
      {"&Tolleranze", 'T', kTolerances},
      {"&Scartamento", 'S', kSpan},
      {"&Misura tra rulli o sfere", 'M', kPins},
      {"sp&Essore", 'E', kThickness},
      {"da un &Diametro", 'D', kFromDiameter},
      {"da un rapporto di &Condotta in addendum", 'C', kFromContactRatio},
      {"&Passi", 'P', kPitches},
      {"&Interferenza teste", 'I', kTipInterference},
      {"di&Verso interasse", 'V', kCentreDistance},
      {"&Help", 'H', kMenu},
      {"Esc = Menu di Okel", 27, kMenu},
  }};
  return commands;
}

std::array<bool, kCommandCount> enabledCommands(const MenuFacts& f) {
  // A single real gear enables T, S, M, E and P; a virtual pair only the two conjugation checks; a
  // real internal pair all eleven; a real external pair all but tip interference.
  std::array<bool, kCommandCount> e{};
  const bool real = !f.virtualPair;
  // Indices 0, 1, 2, 3 and 6 are T, S, M, E and P, none of them allowed for a virtual pair.
  for (int c : {0, 1, 2, 3, 6}) e[static_cast<std::size_t>(c)] = real;  // T S M E P
  // Conjugation depends only on there being two gears, so it stays on for a virtual pair.
  e[4] = e[5] = f.pair;                                                 // conjugation
  e[7] = f.internalPair && real;
  e[8] = f.pair && real;
  e[kHelpCommand] = e[kEscCommand] = true;
  return e;
}

const std::vector<std::vector<std::string>>& menuHelpParagraphs() {
  // Each inner vector is one paragraph; the screen draws a rule between paragraphs, not between
  // lines.
  static const std::vector<std::vector<std::string>> paragraphs = {
      {"Vi possono essere  CONTROLLI  INATTIVI  per diverse ragioni:",
       " - l'interferenza teste può accadere soltanto per ingranaggi interni",
       " - l'esame di ruota singola esclude coniugazione e diverso interasse",
       " - per ingranaggi virtuali, ad es. coppia reale ad assi sghembi, è attiva solo la coniugazione."},
      {"Per le  TOLLERANZE  dirette o indirette di spessore il programma propone un prospetto",
       "di scostamenti possibili, che può essere approvato o modificato. Le tolleranze debbono",
       "essere assegnate se si vuol memorizzare il calcolo di scartamento e misura tra rulli.",
       "Per lo spessore, l'opzione \"Dy\" serve per riscontri, non per controlli sui pezzi."},
      {"I controlli di  CONIUGAZIONE  servono quando si effettuino spoglie dell'evolvente",
       "e danno l'estensione dell'evolvente integra e i dati funzionali agli estremi."},
      {"Per la  DENTATURA  INTERNA,  l'INTERFERENZA  degli spigoli di testa con quelli del",
       "pignone, lontano dalla linea di condotta, può accadere per scarsa differenza tra Z1 e Z2.",
       "Distinguere dall'interferenza di testa fra coltello Fellows e dentatura interna, v. Unev."},
      {"Il  DIVERSO  INTERASSE  serve per le applicazioni in cui l'interasse può",
       "variare in opera. Mantiene le dentature reali con parametri fittizi, cambiando il gioco."},
      {"Le  STAMPE  prenotate iniziano automaticamente se si supera la lunghezza di una pagina.",
       "Altrimenti - o per chiudere - si può battere * al menu. In tutti i casi, il ritorno a Okel chiude."},
      {"In  INPUT  si usa come sempre il  PUNTO  DECIMALE,  mentre in output si ha la virgola."},
      {"Se presenti i programmi di correzione del profilo, per accedervi battere x y in sequenza."},
      {"Per tornare al menu di Okel si usi il comando o Esc, non la crocetta in alto a destra."},
  };
  return paragraphs;
}

}  // namespace okel::checks
