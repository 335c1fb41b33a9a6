#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wrenvm {

/// Numbers names in order of arrival, so that running code only has to index.
class NameTable {
public:
    std::optional<int> find(std::string_view name) const {
        const auto found = indices_.find(std::string(name));
        return found == indices_.end() ? std::nullopt : std::optional(found->second);
    }

    /// The index of `name`, which is added if it is new.
    int intern(std::string_view name) {
        const auto [entry, isNew] = indices_.try_emplace(std::string(name), size());
        if (isNew)
            names_.emplace_back(name);
        return entry->second;
    }

    /// Forgets all but the first `count` names.
    void truncate(int count) {
        for (; size() > count; names_.pop_back())
            indices_.erase(names_.back());
    }

    const std::string& operator[](int index) const { return names_[std::size_t(index)]; }
    int size() const { return int(names_.size()); }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> indices_;
};

} // namespace wrenvm
