// The list of faults the content check finds, each pinned to a table, a record
// and a field so the writer of the tables can go straight to it.
#pragma once

#include <string>
#include <vector>

namespace emberdeck {

struct ContentProblem {
    std::string language;  // empty for a table every language shares
    std::string table;     // the table's file name, or "load" for what the loader logged
    int recordId = 0;
    std::string field;  // empty when the fault is about the whole record or table
    std::string message;

    // "[French] 卡牌基础配置表 #1002 Name: the text is empty"
    std::string ToString() const;
};

class ContentProblems {
public:
    void Add(std::string table, int recordId, std::string field, std::string message) {
        list.push_back(
            {language, std::move(table), recordId, std::move(field), std::move(message)});
    }

    std::string language;  // given to every problem added while it is set
    std::vector<ContentProblem> list;
};

}  // namespace emberdeck
