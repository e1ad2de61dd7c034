#pragma once
// A spreadsheet export written out by hand: the workbook head naming its sheet, the
// heading cells, the rows and the end, as the program must write them.
#include <QByteArray>
#include <utility>
#include <vector>

inline QByteArray TestaExcel(const QByteArray& foglio, const std::vector<std::pair<QByteArray, int>>& intestazioni)
{
    QByteArray t = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                   "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
                   "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                   "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
                   foglio +
                   "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                   "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
                   "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
                   "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
                   "</head><body><table x:str><tr>";
    for (const auto& [testo, larghezza] : intestazioni)
        t += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">" + testo +
             "</td>";
    return t + "</tr>";
}

inline QByteArray RigaExcel(const std::vector<QByteArray>& celle)
{
    QByteArray r = "<tr>";
    for (const QByteArray& c : celle)
        r += "<td style=\"text-align: left;\">" + c + "</td>";
    return r + "</tr>";
}

inline const QByteArray kFineExcel = "</table></body></html>";
