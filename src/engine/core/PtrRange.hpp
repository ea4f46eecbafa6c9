#pragma once
// A read-only view of a vector of unique_ptr<T> that yields T*: lets an owner expose its children
// without handing out ownership or keeping a second list.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class PtrRange {
public:
    using Vec = std::vector<std::unique_ptr<T>>;
    class iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = T*;
        explicit iterator(typename Vec::const_iterator it) : it_(it) {}
        T* operator*() const { return it_->get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) {
            auto c = *this;
            ++it_;
            return c;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }
        bool operator!=(const iterator& o) const { return it_ != o.it_; }

    private:
        typename Vec::const_iterator it_;
    };

    explicit PtrRange(const Vec& v) : v_(&v) {}
    iterator begin() const { return iterator(v_->begin()); }
    iterator end() const { return iterator(v_->end()); }
    std::size_t size() const { return v_->size(); }
    bool empty() const { return v_->empty(); }
    T* operator[](std::size_t i) const { return (*v_)[i].get(); }
    // A copy of the pointers, for loops that change the structure.
    std::vector<T*> Snapshot() const {
        std::vector<T*> out;
        out.reserve(v_->size());
        for (auto& p : *v_)
            out.push_back(p.get());
        return out;
    }

private:
    const Vec* v_;
};

}  // namespace engine
