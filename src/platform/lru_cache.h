#pragma once
// A string-keyed cache that drops the least recently used entry once it holds `capacity`.
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng {

template <class V>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity ? capacity : 1) {}

    // The entry, now the most recently used; nullptr when absent.
    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }

    V& insert(const std::string& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            items_.erase(it->second);
            index_.erase(it);
        }
        while (items_.size() >= capacity_) {
            index_.erase(items_.back().first);
            items_.pop_back();
        }
        items_.emplace_front(key, std::move(value));
        index_[key] = items_.begin();
        return items_.front().second;
    }

    void clear() {
        index_.clear();
        items_.clear();
    }
    size_t size() const { return items_.size(); }
    size_t capacity() const { return capacity_; }

private:
    size_t capacity_;
    std::list<std::pair<std::string, V>> items_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, V>>::iterator> index_;
};

}  // namespace eng
