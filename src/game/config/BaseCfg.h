// The base of every configuration record, the shared list syntaxes of the
// tables (card amount lists, integer lists; their numbers are CfgNumber's) and the
// reading of one table file into its container.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/CardAmount.h"
#include "game/config/CfgDic.h"
#include "game/config/CfgError.h"
#include "game/config/CfgRow.h"

namespace ember {
class Resources;
}

namespace emberdeck {

struct BaseCfg {
    virtual ~BaseCfg() = default;

    int id = 0;  // the record's key in its table, read from "ID"

    // Fills the record from one table row; the base reads nothing.
    virtual void Parse(const CfgRow& row);

    // Appends the card amounts of text: entries split at itemSplitChar, id and amount
    // split at numSplitChar; "0" is the empty list. A piece without numSplitChar logs
    // "异常" and is skipped. The list is sorted by card id afterwards.
    static void ParseCardNumList(std::string_view text, std::vector<CardAmount>& list,
                                 char itemSplitChar, char numSplitChar);
    // Appends one card amount "id<numSplitChar>amount" (further parts ignored).
    static void ParseCardNum(std::string_view piece, std::vector<CardAmount>& list,
                             char numSplitChar);
    // Appends the integers of text split at separator, in text order; "0" gives one 0.
    static void ParseIntList(std::string_view text, std::vector<int>& list, char separator);

    // Every two-character backslash-n of text as a line break.
    static std::string ReplaceLineBreaks(std::string_view text);

    // Reads the table file at relPath (a resource path without extension) into dic:
    // the container is emptied, every element of the file's array becomes a fresh T
    // filled by Parse and is added under its id. A missing or broken file, a broken
    // record or an id given twice throws CfgError with the file name (and the parser's
    // line and column); dic is then left empty.
    template <class T>
    static void Load(const ember::Resources& resources, const std::string& relPath, CfgDic<T>& dic);

private:
    // Parses the file and calls eachRow for every element of its array, in order.
    static void ReadRows(const ember::Resources& resources, const std::string& relPath,
                         const std::function<void(const CfgRow&)>& eachRow);
};

template <class T>
void BaseCfg::Load(const ember::Resources& resources, const std::string& relPath, CfgDic<T>& dic) {
    dic.Clear();
    CfgDic<T> loaded;
    ReadRows(resources, relPath, [&](const CfgRow& row) {
        auto record = std::make_shared<T>();
        record->Parse(row);
        const int id = record->id;
        if (!loaded.Add(id, std::move(record)))
            throw CfgError("the ID " + std::to_string(id) + " occurs twice");
    });
    dic = std::move(loaded);
}

}  // namespace emberdeck
