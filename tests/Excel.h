#pragma once
// The fixed parts of an exported spreadsheet, written out by hand.
#include <QByteArray>
#include <QList>

// The document up to the sheet name, and from the sheet name to the heading row.
inline const QByteArray kInizio =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
inline const QByteArray kDopoIlFoglio =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
inline const QByteArray kFine = "</table></body></html>";

// How a data cell opens: every one is marked as text for LibreOffice.
inline const QByteArray kCella = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
inline const QByteArray kCellaDestra = "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">";

// A heading cell and a row of plain cells, as the exports write them.
inline QByteArray Intestazione(const QByteArray& testo, int larghezza)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">" + testo +
           "</td>";
}
inline QByteArray Riga(const QList<QByteArray>& celle)
{
    QByteArray r = "<tr>";
    for (const QByteArray& c : celle)
        r += kCella + c + "</td>";
    return r + "</tr>";
}
