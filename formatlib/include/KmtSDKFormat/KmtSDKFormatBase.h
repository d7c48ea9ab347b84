#pragma once
#include <string>
#include <vector>

#include "ExtInfo.h"
#include "FileHead.h"
#include "LayerData.h"
#include "PrevImageData.h"

namespace VANTORIX {

// Common interface of the reader and writer. Calling order:
// open -> pretreatment -> preview -> sliceLayer x N (-> postProcess, writer).
// Every operation returns false on failure and then leaves the caller's
// records unchanged; none throws.
class KMTSDK_API KmtSDKFormatBase {
public:
  KmtSDKFormatBase() = default;
  KmtSDKFormatBase(const KmtSDKFormatBase&) = delete;
  KmtSDKFormatBase& operator=(const KmtSDKFormatBase&) = delete;
  virtual ~KmtSDKFormatBase();

  virtual bool open(const std::string& path) = 0;
  virtual bool pretreatment(FileHead& head) = 0;
  virtual bool preview(std::vector<PrevImageData>& images) = 0;
  virtual bool sliceLayer(LayerData& layer) = 0;
  virtual bool postProcess() = 0;

  const ExtInfo* getExtInfo() const { return m_extInfo; }

protected:
  ExtInfo* m_extInfo = nullptr;  // supplied by the concrete class, freed here
};

}  // namespace VANTORIX
