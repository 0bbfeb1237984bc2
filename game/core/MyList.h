#pragma once
// The game's own list: one backing array and the index of its last item. Pools, recent-choice
// windows and mission lists are built once and refilled in place, so emptying keeps the array
// and its old contents, growth is rare (x5), and removal may trade order for speed. Indexes are
// bounded by the capacity, never by the count: callers read and write spare slots on purpose
// (Drop then SetCount exposes the old items). Shuffle, GetRandomSeries, SetLeaderPos and the
// search of SetNewIndex work on every slot of the array, spare ones included.
//
// The list stores references for pointer element types and owns nothing they point to. It is
// not copyable: like any owned record it is kept in one place and passed by reference.
#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace game {

namespace listdetail {
template <class T>
concept HasToStringMethod = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
// An enumeration may give its names through a free ToString(E) found next to it.
template <class T>
concept HasFreeToString = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasEqualsMethod = requires(const T& a, const T& b) {
    { a.Equals(b) } -> std::convertible_to<bool>;
};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
}  // namespace listdetail

// How MyList compares and prints its items. Specialise it for an element type that needs
// something other than these defaults.
template <class T>
struct MyListItemTraits {
    // Pointers compare identity unless the pointee has its own Equals (equipment items compare
    // their ids); a null never reports equality with a non-null.
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_pointer_v<T> &&
                      listdetail::HasEqualsMethod<std::remove_cv_t<std::remove_pointer_t<T>>>) {
            if (a == b) return true;
            return a != nullptr && b != nullptr && a->Equals(*b);
        } else {
            return a == b;
        }
    }

    static void Append(std::string& out, const T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            out += item ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            out += fmt::format("{}", static_cast<long long>(item));
        } else if constexpr (std::is_floating_point_v<T>) {
            out += fmt::format("{}", item);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            out += std::string_view(item);
        } else if constexpr (listdetail::HasToStringMethod<T>) {
            out += item.ToString();
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (listdetail::HasFreeToString<T>) {
                out += ToString(item);
            } else {
                out +=
                    fmt::format("{}", static_cast<long long>(static_cast<std::underlying_type_t<T>>(item)));
            }
        } else if constexpr (listdetail::IsPair<T>::value) {
            out += '(';
            MyListItemTraits<typename T::first_type>::Append(out, item.first);
            out += ", ";
            MyListItemTraits<typename T::second_type>::Append(out, item.second);
            out += ')';
        } else if constexpr (std::is_pointer_v<T>) {
            // A null concatenates as nothing, as text concatenation of a missing object does.
            if (item == nullptr) return;
            if constexpr (listdetail::HasToStringMethod<std::remove_cv_t<std::remove_pointer_t<T>>>) {
                out += item->ToString();
            } else {
                out += fmt::format("{}", static_cast<const void*>(item));
            }
        } else {
            static_assert(sizeof(T) == 0, "specialise MyListItemTraits to print this element type");
        }
    }
};

template <class T>
class MyList {
public:
    static constexpr int defaultCapacity = 10;

    // Forward iteration that re-reads lastID at every step: items appended by the loop body
    // are visited, removals shorten the walk. Items are handed out as copies, so a body that
    // grows the list never holds a reference into the replaced array.
    class Enumerator {
    public:
        explicit Enumerator(const MyList* list) : list(list) {}
        bool MoveNext() {
            if (i > list->lastID) return false;
            current = list->array[i++];
            return true;
        }
        const T& Current() const { return current; }

    private:
        const MyList* list;
        int i = 0;
        T current{};
    };

    class Iterator {
    public:
        Iterator(const MyList* list, int i) : list(list), i(i) {}
        T operator*() const { return list->array[i]; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator&) const { return i <= list->lastID; }

    private:
        const MyList* list;
        int i;
    };

    MyList() : MyList(defaultCapacity) {}
    explicit MyList(int capacity) { Allocate(capacity > 0 ? capacity : defaultCapacity); }
    // Without cloneArray the list works in the caller's storage, so writes through either are
    // seen by both until the list grows into an array of its own.
    explicit MyList(std::span<T> items, bool cloneArray = false) {
        if (cloneArray) {
            Allocate(static_cast<int>(items.size()));
            for (size_t k = 0; k < items.size(); ++k)
                array[k] = items[k];
        } else {
            array = items.data();
            capacity = static_cast<int>(items.size());
        }
        lastID = capacity - 1;
    }

    MyList(const MyList&) = delete;
    MyList& operator=(const MyList&) = delete;
    MyList(MyList&& other) noexcept { *this = std::move(other); }
    MyList& operator=(MyList&& other) noexcept {
        owned = std::move(other.owned);
        array = std::exchange(other.array, nullptr);
        capacity = std::exchange(other.capacity, 0);
        lastID = std::exchange(other.lastID, -1);
        return *this;
    }

    int LastID() const { return lastID; }
    int Count() const { return lastID + 1; }
    bool IsEmpty() const { return lastID == -1; }
    int Capacity() const { return capacity; }

    T& operator[](int i) {
        assert(i >= 0 && i < capacity);
        return array[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i < capacity);
        return array[i];
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, 0); }

    void Drop() { lastID = -1; }

    void Clear_() {
        Allocate(capacity);
        Drop();
    }

    void Add(T t) {
        ++lastID;
        if (lastID >= capacity) Resize(capacity > 0 ? capacity * 5 : defaultCapacity);
        array[lastID] = std::move(t);
    }

    void AddAt(T t, int index) {
        Add(t);
        SetNewIndex(std::move(t), index, lastID);
    }

    void AddExclusive(T t) {
        if (!Contains(t)) Add(std::move(t));
    }

    void Remove(T t, bool shiftLeft = false) {
        for (int i = 0; i <= lastID; ++i) {
            if (Traits::Equal(array[i], t)) {
                RemoveAt(i, shiftLeft);
                return;
            }
        }
    }

    // The slot at the old lastID keeps its value in both modes.
    void RemoveAt(int id, bool shiftLeft = false) {
        if (id < 0 || id > lastID) {
            engine::Log::Warning(fmt::format("MyList.RemoveAt: index {} outside 0..{}", id, lastID));
            return;
        }
        if (shiftLeft) {
            for (int k = id; k < lastID - 1; ++k)
                array[k] = std::move(array[k + 1]);
            if (id < lastID) array[lastID - 1] = array[lastID];
        } else if (id != lastID) {
            array[id] = array[lastID];
        }
        --lastID;
    }

    bool Contains(const T& t) const {
        for (int i = 0; i <= lastID; ++i)
            if (Traits::Equal(array[i], t)) return true;
        return false;
    }

    // Grows to exactly the size needed, never shrinks; spare slots rejoin with what they hold.
    void SetLastID(int id) {
        if (id < -1) {
            engine::Log::Warning(fmt::format("MyList.SetLastID: {} is below -1", id));
            return;
        }
        if (id >= capacity) Resize(id + 1);
        lastID = id;
    }

    void SetCount(int count) { SetLastID(count - 1); }

    // Call with 0, 1, 2 ... for successive distinct items; drawn items collect at the end of
    // the array.
    T GetRandomSeries(int iterationID) {
        const int n = capacity;
        if (iterationID < 0 || iterationID >= n) return T{};
        const int a = engine::Random::Range(0, n - iterationID);
        const int b = n - 1 - iterationID;
        T drawn = array[a];
        if (a != b) std::swap(array[a], array[b]);
        return drawn;
    }

    void SwapItems(int firstItemID, int secondItemID) {
        if (firstItemID == secondItemID) return;
        assert(firstItemID >= 0 && firstItemID < capacity && secondItemID >= 0 && secondItemID < capacity);
        std::swap(array[firstItemID], array[secondItemID]);
    }

    void Shuffle() {
        for (int k = capacity - 1; k >= 1; --k) {
            const int j = engine::Random::Range(0, k + 1);
            if (j != k) std::swap(array[j], array[k]);
        }
    }

    // Without currID, t is looked for in every slot (spare ones too), else taken to be last.
    void SetNewIndex(T t, int newID, int currID = -1) {
        if (currID < 0) {
            currID = lastID;
            for (int i = 0; i < capacity; ++i) {
                if (Traits::Equal(t, array[i])) {
                    currID = i;
                    break;
                }
            }
        }
        if (currID < 0) {
            engine::Log::Warning("MyList.SetNewIndex: the list is empty and does not hold the item");
            return;
        }
        assert(newID >= 0 && newID < capacity && currID < capacity);
        for (int k = currID; k > newID; --k)
            array[k] = std::move(array[k - 1]);
        for (int k = currID; k < newID; ++k)
            array[k] = std::move(array[k + 1]);
        array[newID] = std::move(t);
    }

    // Inserts into a window as long as the capacity: the last slot falls off.
    void SetLeaderPos(T t, int id = 0) {
        const int n = capacity;
        if (id >= n - 1) return;
        if (id < 0) id = 0;
        for (int k = n - 1; k > id; --k)
            array[k] = std::move(array[k - 1]);
        array[id] = std::move(t);
    }

    // Every item followed by ", ", the last one too.
    std::string ToString() const {
        std::string out;
        for (int i = 0; i <= lastID; ++i) {
            Traits::Append(out, array[i]);
            out += ", ";
        }
        return out;
    }

    int HowMany(const T& t) const {
        int n = 0;
        for (int i = 0; i <= lastID; ++i)
            if (Traits::Equal(array[i], t)) ++n;
        return n;
    }

private:
    using Traits = MyListItemTraits<T>;

    // Value-initialised, so never-used slots hold the type's default (null, 0).
    void Allocate(int size) {
        owned = std::make_unique<T[]>(static_cast<size_t>(size));
        array = owned.get();
        capacity = size;
    }

    void Resize(int size) {
        auto grown = std::make_unique<T[]>(static_cast<size_t>(size));
        for (int k = 0; k < capacity; ++k)
            grown[k] = std::move(array[k]);
        owned = std::move(grown);
        array = owned.get();
        capacity = size;
    }

    std::unique_ptr<T[]> owned;  // empty while the list works in a caller's array
    T* array = nullptr;
    int capacity = 0;
    int lastID = -1;
};

}  // namespace game
