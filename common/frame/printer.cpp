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
// The printable area of a page: about 203.4 x 272.9 mm of A4, portrait for the
// reports, turned for the landscape sheets of the plots.
constexpr double kAreaShort = 203.4, kAreaLong = 272.9;

QPageLayout pageLayout(bool landscape) {
  const double mx = (210.0 - kAreaShort) / 2, my = (297.0 - kAreaLong) / 2;
  if (landscape)
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(my, mx, my, mx),
                       QPageLayout::Millimeter);
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(mx, my, mx, my), QPageLayout::Millimeter);
}

bool firstLandscape(const std::vector<Page>& pages) { return !pages.empty() && pages.front().landscape(); }

bool paintPages(QPagedPaintDevice& device, const std::vector<Page>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The drawing area is exactly 203.4 x 272.9 mm (turned on a landscape sheet) from
  // the printable area's corner: the device rounds its margins to whole points,
  // which would stretch a page by about 0.07 per cent and spoil the calibrated scale.
  bool landscape = firstLandscape(pages);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      if (pages[i].landscape() != landscape) {
        landscape = pages[i].landscape();
        device.setPageLayout(pageLayout(landscape));
      }
      device.newPage();
    }
    const double w = landscape ? kAreaLong : kAreaShort, h = landscape ? kAreaShort : kAreaLong;
    renderPage(painter, pages[i], QRectF(0, 0, w / 25.4 * device.logicalDpiX(), h / 25.4 * device.logicalDpiY()));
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
    printer.setPageLayout(pageLayout(firstLandscape(pages)));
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
    pdf.setPageLayout(pageLayout(firstLandscape(pages)));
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
