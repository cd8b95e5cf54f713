// The CAD code dialogue, the note files' prompt and the printout of the selected gear.
#include "drawdata/cad_code.h"
#include "drawdata/drawdata_screen.h"
#include "drawdata/drawing_sheet.h"

namespace okel::drawdata {

// Enters Cad mode and shows the two inputs. The separator box shows the current style and is
// switched by clicks in onBoxClick. The name box is filled with the last name typed. Enter in the
// name box leads to writeCode through onBoxKey.
void DrawdataScreen::showCad() {
  mode_ = Mode::Cad;
  showScreenHead({"L'opzione (solo per il CAD) del separatore decimale serve ad armonizzare i dati di tabella",
                  "con le quotazioni di disegno. Il formato dei dati può essere modificato a richiesta.",
                  "Avvertenza: nel codice per il CAD l'apostrofo di alcuni simboli è sostituito da «w».",
                  "Comunque i simboli hanno mero scopo di identificazione, e sono modificabili a richiesta."});
  form_.setLabelVisible(separatorLabel_, true);
  form_.setBoxText(separatorBox_, cadStyle_ == ValueStyle::CadPoint ? "punto" : "virgola");
  form_.setBoxVisible(separatorBox_, true);
  form_.setLabelVisible(nameLabel_, true);
  form_.setBoxText(nameBox_, job_.lastName);
  form_.setBoxVisible(nameBox_, true);
  form_.refresh();
  form_.focusBox(nameBox_);
}

void DrawdataScreen::writeCode() {
  const std::string typed = form_.boxText(nameBox_);
  // For Empty the message is empty, so the commands page comes back without a red line.
  const CadNameCheck check = checkCadName(typed, job_.dir);
  if (check.verdict != CadNameCheck::Verdict::Ok) {
    pending_ = check.message;
    return showCommands();
  }
  GearDrawing& gd = job_.gear(gear_);
  const std::string name = cadCodeName(typed);
  const RecordWriter content = cadCodeContent(gearValues(job_, gear_), gd.notes, name, cadStyle_);
  // The name is kept before the write, so it is offered again even when the write fails.
  job_.lastName = typed;
  // On a failed write, codeName and path keep their earlier values, so the printout still cites
  // the last code that was written.
  if (auto err = writeCadCode(typed, content, job_.dir)) {
    pending_ = err->message();
    return showCommands();
  }
  gd.codeName = name;
  gd.path = typed;
  produced_ = true;
  // Clears the help page's warning that the centre-distance tolerance changed after codes or
  // prints were made.
  job_.centreChanged = false;
  // The answer comes through onBoxKey in SaveNotes mode: Enter saves the notes, and any other key
  // goes back to the commands.
  askSaveNotes();
}

void DrawdataScreen::askSaveNotes() {
  mode_ = Mode::SaveNotes;
  showScreenHead(
      {"Codice per il CAD scritto nei file " + job_.gear(gear_).path + ".txt e " + job_.gear(gear_).path + ".wri."});
  form_.setLabelText(saveLabel_,
                     "Salviamo le note nel file " + noteFileName(gear_) + " ? " + " ( Invio = Sì, altro tasto = No )");
  form_.setLabelVisible(saveLabel_, true);
  form_.setBoxText(saveBox_, "Sì");
  form_.setBoxVisible(saveBox_, true);
  form_.refresh();
  form_.focusBox(saveBox_);
}

void DrawdataScreen::saveNotes() {
  // Either outcome goes to pending_, which helpPage prints in red once on the commands page.
  if (auto err = writeNotes(gear_, job_.gear(gear_).notes, job_.dir))
    pending_ = err->message();
  else
    pending_ = "Note salvate nel file " + noteFileName(gear_) + ".";
  showCommands();
}

// Printout

void DrawdataScreen::print() {
  // gear_ is nonzero here, because onKey rejects 'S' while no gear is selected.
  printDrawingSheet(canvas_, job_, gear_);
  program_.flushPrint();
  produced_ = true;
  job_.centreChanged = false;
  showCommands();
}

}  // namespace okel::drawdata
