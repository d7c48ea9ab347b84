/*
 * Builds a 3MF model in memory through lib3mf and writes it to a file for tests to read back.
 * Meshes are added first, may then be combined into components objects, and are placed by build
 * items before the file is written. The add calls for objects return plain pointers that later
 * calls take as arguments; the fixture keeps the handles, so these pointers hold as long as it
 * lives. Matrices carry their translation in the fourth column.
 */
#pragma once
// 3MF fixtures written with lib3mf itself: mesh and components objects,
// build items, the unit.
#include "NMRAutoPtr.h"

#include "qvmesh/Mesh.h"
#include "qvmesh/base/Matrix4.h"

#include <string>
#include <utility>
#include <vector>

namespace graph::test {

class Lib3mfFixture {
public:
    Lib3mfFixture() { NMR::lib3mf_createmodel(m_model.out()); }

    NMR::PLib3MFBase* addMesh(const qvmesh::Mesh& mesh)
    {
        NMRAutoPtr object;
        NMR::lib3mf_model_addmeshobject(m_model.get(), object.out());
        std::vector<NMR::MODELMESHVERTEX> v(mesh.vertices().size());
        for (size_t i = 0; i < v.size(); ++i) {
            v[i].m_fPosition[0] = mesh.vertices()[i].x;
            v[i].m_fPosition[1] = mesh.vertices()[i].y;
            v[i].m_fPosition[2] = mesh.vertices()[i].z;
        }
        // Three indices make one triangle, and the division drops an incomplete rest: 7 indices
        // give 2 triangles.
        std::vector<NMR::MODELMESHTRIANGLE> t(mesh.indices().size() / 3);
        for (size_t i = 0; i < t.size(); ++i)
            for (int k = 0; k < 3; ++k)
                t[i].m_nIndices[k] = mesh.indices()[3 * i + size_t(k)];
        NMR::lib3mf_meshobject_setgeometry(object.get(), v.data(), DWORD(v.size()), t.data(),
                                           DWORD(t.size()));
        return keep(std::move(object));
    }

    // The parts must come from this same fixture and be added beforehand, because a component
    // refers to an object of the model and does not copy it.
    NMR::PLib3MFBase* addComponents(
        const std::vector<std::pair<NMR::PLib3MFBase*, qvmesh::Matrix4>>& parts)
    {
        NMRAutoPtr object;
        NMR::lib3mf_model_addcomponentsobject(m_model.get(), object.out());
        for (const auto& part : parts) {
            NMR::MODELTRANSFORM t = transform(part.second);
            NMRAutoPtr component;
            NMR::lib3mf_componentsobject_addcomponent(object.get(), part.first, &t, component.out());
        }
        return keep(std::move(object));
    }

    // The item handle is dropped on return, while the item itself stays in the model. An object
    // that no item reaches is stored in the file but is not part of the build.
    void addItem(NMR::PLib3MFBase* object, const qvmesh::Matrix4& m)
    {
        NMR::MODELTRANSFORM t = transform(m);
        NMRAutoPtr item;
        NMR::lib3mf_model_addbuilditem(m_model.get(), object, &t, item.out());
    }

    void setUnit(unsigned unit) { NMR::lib3mf_model_setunit(m_model.get(), unit); }

    // Returns true if both calls give 0; without a writer the write is not attempted.
    bool write(const std::string& path)
    {
        NMRAutoPtr writer;
        return NMR::lib3mf_model_querywriter(m_model.get(), "3mf", writer.out()) == 0
            && NMR::lib3mf_writer_writetofileutf8(writer.get(), path.c_str()) == 0;
    }

    // Copies the upper three rows, so the matrix must be affine, with 0 0 0 1 as its last row. A
    // shift of 5 in x lands in field [0][3].
    static NMR::MODELTRANSFORM transform(const qvmesh::Matrix4& m)
    {
        NMR::MODELTRANSFORM t{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                t.m_fFields[r][c] = m[unsigned(r)][unsigned(c)];
        return t;
    }

private:
    // Growing the vector moves the handles, not the objects behind them, so pointers returned
    // earlier stay valid.
    NMR::PLib3MFBase* keep(NMRAutoPtr handle)
    {
        m_handles.push_back(std::move(handle));
        return m_handles.back().get();
    }

    // Members are destroyed in reverse order, so the object handles go before the model.
    NMRAutoPtr m_model;
    std::vector<NMRAutoPtr> m_handles;
};

inline qvmesh::Matrix4 translation(float x, float y, float z)
{
    return qvmesh::Matrix4(1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1);
}

// A quarter turn about z.
inline qvmesh::Matrix4 quarterTurnZ()
{
    // Maps (x, y) to (-y, x), so the point (1, 0, 0) goes to (0, 1, 0).
    return qvmesh::Matrix4(0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

} // namespace graph::test
