#pragma once
#include "ExtInfo.h"
#include "KmtSDKExport.h"

namespace VANTORIX {

// Base of the records exchanged with the format objects. enCode/deCode
// return 0 on success or an internal failure code; they never throw.
class KMTSDK_API DataProcessBase {
public:
  DataProcessBase() = default;
  DataProcessBase(const DataProcessBase&) = default;
  DataProcessBase& operator=(const DataProcessBase&) = default;
  DataProcessBase(DataProcessBase&&) = default;
  DataProcessBase& operator=(DataProcessBase&&) = default;
  virtual ~DataProcessBase();

  virtual int enCode(ByteArray& out) = 0;
  virtual int deCode(const ByteArray& in) = 0;

  void setExtInfo(ExtInfo* info) { m_extInfo = info; }
  ExtInfo* extInfo() const { return m_extInfo; }

protected:
  ExtInfo* m_extInfo = nullptr;
};

}  // namespace VANTORIX
