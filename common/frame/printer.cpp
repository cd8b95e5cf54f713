// Print jobs: default printer or PDF files.
#include "common/frame/printer.h"

#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/frame/painter.h"

namespace okel::frame {

namespace {
// The printable area of the report pages: about 203.4 x 272.9 mm of A4.
QPageLayout reportLayout() {
  const double mx = (210.0 - 203.4) / 2, my = (297.0 - 272.9) / 2;
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(mx, my, mx, my), QPageLayout::Millimeter);
}

bool paintPages(QPagedPaintDevice& device, const std::vector<Page>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The drawing area is exactly 203.4 x 272.9 mm from the printable area's corner:
  // the device rounds its margins to whole points, which would stretch a page by
  // about 0.07 per cent and spoil the calibrated scale.
  const QRectF area(0, 0, 203.4 / 25.4 * device.logicalDpiX(), 272.9 / 25.4 * device.logicalDpiY());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    renderPage(painter, pages[i], area);
  }
  return painter.end();
}
}  // namespace

bool printsOnPaper() { return qgetenv("OKEL_PRINT_DIR").isEmpty() && !QPrinterInfo::defaultPrinter().isNull(); }

PrintOutcome printJob(const std::vector<Page>& pages, const std::string& program) {
  PrintOutcome out;
  const QByteArray dirEnv = qgetenv("OKEL_PRINT_DIR");
  if (printsOnPaper()) {
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageLayout(reportLayout());
    printer.setDocName(QString::fromStdString(program));
    out.ok = paintPages(printer, pages);
    out.where = printer.printerName().toStdString();
    out.message = out.ok ? "Stampa inviata a " + out.where + "." : "La stampante " + out.where + " non risponde.";
    return out;
  }
  const QString dir = dirEnv.isEmpty() ? QDir::current().filePath("stampe") : QString::fromLocal8Bit(dirEnv);
  if (!QDir().mkpath(dir)) {
    out.message = "Impossibile creare la cartella delle stampe " + dir.toStdString() + ".";
    return out;
  }
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString path;
  for (int n = 1;; ++n) {
    path = QDir(dir).filePath(QString("%1-%2-%3.pdf").arg(QString::fromStdString(program), stamp).arg(n));
    if (!QFile::exists(path)) break;
  }
  {
    QPdfWriter pdf(path);
    pdf.setPageLayout(reportLayout());
    pdf.setResolution(600);
    pdf.setTitle(QString::fromStdString(program));
    pdf.setCreator("OKEL-UNEV");
    out.ok = paintPages(pdf, pages);
  }
  out.where = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toStdString();
  out.message = out.ok ? "Nessuna stampante: stampa salvata in " + out.where : "Impossibile scrivere " + out.where + ".";
  return out;
}

}  // namespace okel::frame
