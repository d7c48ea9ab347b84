#pragma once
// Everything a caller of libKmtSDKFormat needs.
#include "AesEncrypt.h"
#include "Codec.h"
#include "FileHead.h"
#include "KmtSDKFormatReader.h"
#include "KmtSDKFormatWriter.h"
#include "LayerData.h"
#include "PrevImageData.h"
#include "Sha256.h"
#include "Utils.h"
#include "Version.h"
