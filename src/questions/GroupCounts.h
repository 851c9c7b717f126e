#pragma once

#include "questions/Database.h"
#include "questions/FiltroDomande.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace quirzo {

/// How many questions each group of the draw index holds, a group being one value of each of
/// TipologiaDomanda, Estratta, Num_Risposte, Difficolta. A filter without a category is a
/// run of whole groups in index order, so its count is a sum of a few numbers, and its row k
/// is row k' of one group: the draw then steps through one group instead of the whole bank.
class GroupCounts {
public:
    struct Group {
        std::int64_t tipo = 0;
        std::int64_t estratta = 0;
        std::int64_t risposte = 0;
        std::int64_t difficolta = 0;
        auto operator<=>(const Group&) const = default;
    };

    /// Reads the counts with one pass over the index.
    void Load(Database& database);
    bool Loaded() const { return loaded_; }
    void Clear();

    /// @pre filtro.Cat is empty.
    std::int64_t Count(const FiltroDomande& filtro) const;

    /// The group holding row k of the filter's rows in index order, and k within that group.
    /// @pre filtro.Cat is empty and 0 <= k < Count(filtro).
    std::pair<Group, std::int64_t> Locate(const FiltroDomande& filtro, std::int64_t k) const;

    /// A question moved from one group to another (it was marked drawn).
    void Move(const Group& from, const Group& to);

    /// "Select * From TabDomande Where" the group's four values "Limit 1 Offset" k.
    static SqlStatement RowOf(const Group& group, std::int64_t k);

private:
    static bool Matches(const Group& group, const FiltroDomande& filtro);

    std::map<Group, std::int64_t> counts_;
    bool loaded_ = false;
};

} // namespace quirzo
