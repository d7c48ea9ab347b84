#pragma once
// Terminals by end point for zero-gap linking, where only ends at the same
// point can be joined and every end a join makes is an end that was there
// before. Points are numbered once, in the order the line strings meet
// them, so the terminals of neighbouring line strings lie side by side
// instead of scattered over a hash table.
#include <cstdint>
#include <vector>

#include "qvslicer/GridMap.h"

namespace qvslicer {

class PointTerminals {
public:
    void reset(std::size_t points)
    {
        m_head.assign(points, -1);
        m_nodes.clear();
        m_free = -1;
    }

    void insert(int32_t point, line_str_terminal_t terminal)
    {
        int32_t node = m_free;
        if (node >= 0) {
            m_free = m_nodes[static_cast<std::size_t>(node)].next;
        } else {
            node = static_cast<int32_t>(m_nodes.size());
            m_nodes.emplace_back();
        }
        m_nodes[static_cast<std::size_t>(node)] = {terminal, m_head[static_cast<std::size_t>(point)]};
        m_head[static_cast<std::size_t>(point)] = node;
    }

    // Drops the terminal, if it is at the point.
    void remove(int32_t point, line_str_terminal_t terminal)
    {
        int32_t* link = &m_head[static_cast<std::size_t>(point)];
        while (*link >= 0) {
            node_t& n = m_nodes[static_cast<std::size_t>(*link)];
            if (n.terminal.index == terminal.index && n.terminal.start == terminal.start) {
                const int32_t node = *link;
                *link = n.next;
                n.next = m_free;
                m_free = node;
                return;
            }
            link = &n.next;
        }
    }

    // The terminals at the point, appended to `out` (cleared first).
    void get(int32_t point, std::vector<line_str_terminal_t>& out) const
    {
        out.clear();
        for (int32_t node = m_head[static_cast<std::size_t>(point)]; node >= 0;
             node = m_nodes[static_cast<std::size_t>(node)].next)
            out.push_back(m_nodes[static_cast<std::size_t>(node)].terminal);
    }

private:
    struct node_t {
        line_str_terminal_t terminal;
        int32_t next = -1;
    };
    std::vector<int32_t> m_head; // per point: first node, -1 for none
    std::vector<node_t> m_nodes;
    int32_t m_free = -1;         // list of unused nodes
};

} // namespace qvslicer
