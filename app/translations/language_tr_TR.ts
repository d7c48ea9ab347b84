<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Artır</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>A&amp;zalt</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Doygunluk:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Parlaklık:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Kırmızı:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Yeşil:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ma&amp;vi:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanalı:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk seç</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Te&amp;mel renkler</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Özel renkler</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Özel renklere ekl&amp;e</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Ekrandan renk &amp;seç</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst klasör</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste görünümü</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı görünüm</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya a&amp;dı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Yeni &amp;klasör</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son konumlar</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; öğesini silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Y&amp;inele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Tümüne h&amp;ayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Y&amp;inele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Bağlantı konumunu kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Lumivexaline hakkında</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Yazıcıya bağlan</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Kesme düzlemini ayarla</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Destekleri düzenle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dosya listesi</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>SVG seçenekleri</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Delik seçenekleri</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Kabuk çıkarma seçenekleri</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Konumu ayarla</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Döndürmeyi ayarla</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Yeni malzemeyi kaydet</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Yeni profili kaydet</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Boyutları ayarla</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Yüklenecek dosyayı seçin</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Yazıcı türünü seçin</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Dosyanın kaydedileceği yolu seçin</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Destek seçenekleri</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Görünümü ayarla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Baskı</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Dosya yükle...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Tümünü kaydet...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Seçileni kaydet...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Örnekler</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Son dosyalar</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Son dosyaları temizle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Geri alma geçmişini boşalt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Askıda kalan destekleri seç</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Tümünü otomatik yerleştir</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Modelleri aynala</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X&apos;te aynala</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y&apos;de aynala</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z&apos;de aynala</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Modelleri onar</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Destekler</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Boşaltma deliği</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Kabuk çıkar</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Çoklu istifleme</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Yazıcı türü</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektif</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografik</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Başlangıç görünümü</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Model dış hatlarını göster</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Model kesit hatlarını göster</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Dik çıkıntıları göster</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Yalnızca destek noktalarını göster</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Aç/Kapat</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Çıkıntı eşiğini ayarla</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Yardım içeriği</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Bize ulaşın</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>İlk çalıştırma sihirbazı</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Model paylaşımı</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçekle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Platforma indir</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Ayrı ayrı platforma indir</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>İnç-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;İnç</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Kesmeyi başlat</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Sağ ekstrüderi kullan</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Sol ekstrüderi kullan</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Model seçimi</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Otomatik destek</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Destekleri temizle</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Delikleri ayır</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Delikleri temizle</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Katman işlemleri</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Braket seçenekleri</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Direkleri temizle</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Ekle/Sil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modeli onar</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modeli sil</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Yapılandırmayı kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Yeniden tara</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanlara dön</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Diğer seçenekler &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>İçe aktar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa aktar...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Modeli ortala</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Yüksek modeli ortala</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>X kenarı</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Y kenarı</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Fareyle çiz</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>X düzlemi</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Y düzlemi</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Z düzlemi</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Parçaları yerinde tut</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tahmini baskı süresi</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Tahmini malzeme</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitre</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Katman sayısı</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Alt katman sayısı</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Alt katman pozlama süresi</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Yazıcı durumu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Ön ısıtma</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Yazdırılıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Başlangıç konumuna gidiliyor</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Baskı ilerlemesi</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Baskı kontrolleri</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Model kesiliyor...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Delikler ayrılıyor...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Destek yapıları oluşturuluyor...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Destek ekleme için ön işlem yapılıyor...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Seçili modellerin kabukları çıkarılıyor...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Dosya yükleniyor</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Dosya kaydediliyor</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Baskı dosyası gönderiliyor...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Model dilimleniyor...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Model onarılıyor...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Kaydedildi, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Dilimleme tamamlandı, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>klasörü aç</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Yazıcı seç</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seri port seç</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP adresi (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Şunu yapmak istiyorum</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Dilimleme bitince yazdır</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Malzeme türü</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Yeni malzeme için bir ad girin</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Katman yüksekliği</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Taban süresi</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Yapışma katmanı</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Yapışma süresi</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Kademeli süre katmanları</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Boyut düzeltme</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X düzeltme</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y düzeltme</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Dış hat telafisi</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Dolgu yoğunluğu</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Kabuk kalınlığı</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Dolgu kalınlığı</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Boş taban</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Işık yoğunluğu</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Taban modu</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Pahlı kenar</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Model izdüşümü</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Destek ile model arası boşluk</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Model adını rafta kazı</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Destek türü</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil seç</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Yeni profil için bir ad girin</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Çıkıntı eşiği</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Yükseltme miktarı</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Çapraz bağlantı</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y şekilli bağlantı</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Direk boyutu</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Uç çapı</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Uç açısı</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Direk çapı</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Direk aralığı</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Taban çapı</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Taban yüksekliği</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Gövde boyutu</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Gövde çapı</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Gövde taban çapı</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Gövde taban yüksekliği</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Uç topunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Uç topu çapı</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Yalnızca alt destek</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Alt kalınlık</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Yalnızca dış</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;farklı değerler&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Taban temas sayısı</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Destek üstü</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Destek ortası</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Destek altı</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Destek tabanı</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Uç uzunluğu</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Alt çap</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Platform yüksekliği</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Platform kalınlığı</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Platform şekli</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Altıgen boşluklu</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Direk</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Üst çap</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Üst yükseklik</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Alt yükseklik</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindir</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Kesik koni</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Küboid</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Delik derinliği</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Delik çapı</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Delik boyutu</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Delik yönünü kısıtla</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Delik yönü</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Kısıtlanmamış</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X ekseni</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y ekseni</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Çıkarılan parçaları sakla</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Yeni katman ekle</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Geçerli katmanı sil</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Geçerli katmanı kopyala</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Katman yüksekliği ekle/sil</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Katman yüksekliği ekle</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Katman yüksekliğini sil</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Yeni içe aktarılan modeli otomatik yerleştir</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Yeni içe aktarılan proje dosyasını birleştir</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Açılışta güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>SVG çizim modu</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Hassas</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Hızlı çarpanı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Telif hakkı 2026 Lumivexaline. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Değişiklik günlüğü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Öneri</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Geri bildirim içeriği</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Günlük dosyalarını gönder</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>E-posta adresiniz</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Eklenecek dosyaları seçin</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Geri bildirim gönderiliyor...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Ağ bağlantısı denetleniyor...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Katmanlar</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Lütfen önce yazıcı türünü seçin. Yazıcı türünü menü çubuğundaki [Baskı]-&gt;[Yazıcı türü] ile değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Seçili model yok. Düzenlemek için bir model seçin.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Yüzeyi platforma yasla</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Ayrı ayrı döndür</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Modeller arası boşluk</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Yüksek modelleri ortaya yerleştir</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Orantılı ölçekleme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Destekler oluşturulurken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>&quot;Yükseltme miktarı&quot; parametresi değiştirildi. Otomatik destek eklemeden önce mevcut desteklerin silinmesi gerekir. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Sunucuya erişilirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Temizlendikten sonra önceki adımları geri alamaz veya yineleyemezsiniz. Geri alma geçmişini boşaltmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Baskıyı durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Dosya kaydetme işlemi sürüyor, durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Dilimleme işlemi sürüyor, durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Baskı işlemi sürüyor, durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Yazıcıyla bağlantıyı kesmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Delikli modelin kabuğu başarıyla çıkarılırsa delikler kaldırılır. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>%1 dosyası zaten var. Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Delik bilgisi olan model %1 olarak kaydedilirse parça delik bilgisi olmadan kaydedilir. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Destekli model %1 olarak kaydedilirse Lumivexaline yeniden yüklendikten sonra özgün modeli destekten ayırt edemez; bu da baskı kalitesini düşürebilir. Bunu yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; malzemesini kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; profilini kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Ağ hatası!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Bağlantı başarısız!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Model kesilirken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 adının uzunluğu 36 bayt sınırına ulaştı; lütfen yazdırmadan önce adı kısaltıp dosyayı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Dosya adı, USB veya Wi-Fi bağlantısıyla 3D yazıcıya gönderilmek için 36 bayttan uzun. Ad %1 olarak kısaltılsın mı?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Baskı dosyası baskı alanının dışında, yazıcı bunu yazdıramaz. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Bu SVG dosyası çok karmaşık olduğundan görüntü takılmasını ve aşırı bellek kullanımını önlemek için otomatik olarak sadeleştirildi. Gerekirse görüntüleme hassasiyetini SVG seçeneklerinden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Geçersiz malzeme adı girildi.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Geçersiz profil adı girildi.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Dosya yüklenemedi</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Dosya türü STL, OBJ, 3MF veya SLC değilse aynı anda birden çok dosya açılamaz.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Yazıcı meşgul, bekleniyor...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Delikler ayrılırken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Bu adda bir malzeme zaten var.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Modelde hatalar bulundu. Şunu yapabilirsiniz</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Model, boyut düzeltmeden sonra en büyük baskı boyutunu aşıyor. Dilimlemeye devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Bu model platformun dışında. Platforma yerleştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modeller platformun dışında. Dilimlemeye devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Raft eklendikten sonra yükseklik aşılıyor. Dilimlemeye devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Kullanılabilir kesme düzlemi yok. Önce fareyle bir düzlem çizin, ardından Kes işlevini kullanın.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Kullanılabilir yazıcı yok.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Dosya eksik veya %1 dosyasını açacak bir uygulama bulunamadı.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Bellek yetersiz!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Bellek yetersiz! Bellek boşaltmak için [Düzen]--[Geri alma geçmişini boşalt] seçeneğini deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Bu adda bir profil zaten var.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Otomatik destek eklemeden önce eklenmiş destekler silinsin mi?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Kapatmadan önce bu dosyadaki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Destekler şimdi bu dosyaya kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model onarıldı.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Destek ekleme için ön işlem sırasında bir hata oluştu.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Seçili modellerin kabukları çıkarılırken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>%1 dosyası kaldırılamadı. Farklı bir dosya adıyla yeniden deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Model onarılırken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Dosya kaydedilemedi</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Sahnede hiçbir şey yok; bir model yükleyip yeniden Yazdır&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Baskı dosyası gönderilirken bir sorun oluştu!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Dilimleme sırasında bir sorun oluştu!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Lumivexaline&apos;in en son sürümünü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Lumivexaline&apos;in yeni bir sürümü var, indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Destek yapılarının oluşturulması tamamlandı.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Önceki işlem sürüyor, bekleniyor...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Yazıcının TF kartında yer kalmadı.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Bilinmeyen hata!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Ekran kartı yalnızca eski OpenGL sürümlerini destekliyor. OpenGL 2.1 veya üstünü desteklemesi için sürücüyü güncellemeniz önerilir.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Destekli model, Yüzeyi platforma yasla işlevini desteklemez.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Kabuk başarıyla çıkarıldı!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Profil başarıyla içe aktarıldı!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Profil içe aktarılamadı!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Geri bildirim başlığı boş olamaz.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Geri bildirim içeriği boş olamaz.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Geri bildirim başlığı çok uzun; %1 baytı aşamaz.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Geri bildirim içeriği çok uzun; %1 baytı aşamaz.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>En fazla %1 dosya eklenebilir.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Ekli dosyanın boyutu %1M&apos;yi aşamaz.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Geri bildirim gönderilirken hatalar oluştu.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Değerli öneriniz için teşekkür ederiz; önerinize göre iyileştirmeler yapacağız.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Geri bildirim gönderimini sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Yazıcı türünü menü çubuğundaki [Baskı]-&gt;[Yazıcı türü] ile değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Yüzeyi baskı platformuna yaslamak için üzerine çift tıklayın.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Her modelin kendi merkezi etrafında dönmesi için bu seçeneği işaretleyin.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>%1 dosyası burada açılamayan bir türde.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Bu makine %1 dosyalarını kabul etmiyor: baskı dosyası %2 olarak yazılır.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>%1 dosyası, başlığının belirttiği %3 üçgenden yalnızca %2 tanesini içeriyor; yalnızca bunlar açıldı.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>%1 dosyası %2 nesneden fazlasını içeriyor; bu, açılabilecek sayıdan fazla.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>%1 dosyası %2 üçgenden fazlasını içeriyor; bu, açılabilecek sayıdan fazla.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>%1 dosyası hasarlı veya kendi türünde bir model dosyası değil.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Model tam olarak onarılmadı. Kalanlar: %1 açık kenar, %2 serbest yüz, ikiden fazla yüz veya zıt yönlü yüzler tarafından paylaşılan %3 kenar.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Yapılandırılmış bir güncelleme sunucusu yok, bu nedenle güncellemeler denetlenemiyor.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Yapılandırılmış bir geri bildirim e-posta hesabı yok, bu nedenle geri bildirim gönderilemiyor.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>%1 dosyası %2 girdiden fazlasını içeriyor, bu açılabilecek sayıdan fazla.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>%1 dosyası hiçbir yüzey içermiyor: yüzlerinden hiçbiri bir alan kaplamıyor, bu yüzden gösterilecek veya yazdırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>%1 dosyası %2 bayttan büyük bir bölüm içeriyor, bu açılabilecek boyuttan fazla.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>%1 dosyası %2 karakterden uzun bir metin veya etiket içeriyor, bu açılabilecek uzunluktan fazla.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>%1 dosyası denetlenebilen aralığın dışında: bir köşe başlangıç noktasından %2 mm&apos;den daha uzakta, bu yüzden modelinin kapalı olup olmadığı bilinmiyor.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>%1 dosyası parçaları parçaların içine %2 düzeyden daha derin yerleştiriyor; bu, açılabilecek olandan fazla.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>%1 dosyası modellerinin yanı sıra %2 karakterden fazla içerik barındırıyor; bu, açılabilecek olandan fazla.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>%1 dosyası %2 köşeden fazlasını içeriyor, bu da üçgenlerinin kullanabileceğinden fazla; dosya açılmıyor.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>%1 dosyası bir modeli gösterilebilen koordinat aralığının dışına yerleştiriyor; dosya açılmıyor.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>%1 dosyası, biçiminin izin vermediği bir belge türü bildirimi içeriyor; dosya açılmıyor.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>%1 dosyası UTF-8 veya UTF-16 dışında bir kodlamayla yazılmış; dosya açılmıyor.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>%1 dosyası okunamadı: geçici klasör %2, dosyanın okunduğu kopyayı tutamıyor (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>%1 dosyası okunamayacak kadar büyük: modelleri okunurken %2 bayttan fazla yer kaplıyor; açılmıyor.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Geçici dosya %1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Standart Gri</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Standart Beyaz</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Sağlam Gri</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Standart Siyah</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Standart Şeffaf</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Standart Bej</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Standart Mavi</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Yüksek Detay Gri</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Yüksek Detay Beyaz</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Suyla Yıkanabilir Gri</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Suyla Yıkanabilir Beyaz</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Suyla Yıkanabilir Siyah</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Esnek Siyah</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Dökülebilir Mum</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Dökülebilir Yeşil</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Elastik Şeffaf</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dental Model Bej</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dental Model Gri</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Dental Diş Eti Pembe</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Dental Kaşık Mavi</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Dental Rehber Şeffaf</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Dental Döküm Turuncu</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>ABS Benzeri Gri</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>ABS Benzeri Beyaz</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>ABS Benzeri Siyah</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Yüksek Sıcaklık Kehribar</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Mücevher Döküm Kırmızı</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Mücevher Döküm Mor</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Mühendislik Sağlam Beyaz</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Mühendislik Dayanıklı Gri</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Bitki Bazlı Yeşil</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Bitki Bazlı Bej</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Ten Rengi</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Evrensel Gri</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Evrensel Beyaz</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Evrensel Siyah</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Evrensel Şeffaf</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Evrensel Mavi</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Evrensel Kırmızı</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Evrensel Sarı</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Evrensel Yeşil</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Hızlı Gri</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Hızlı Beyaz</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Sağlam Siyah</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Hassas Gri</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Hassas Bej</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Hassas Şeffaf</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Özel Malzeme]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Kenar payı</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dental Model Bej</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dental Model Gri</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Dökülebilir Mum</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Dökülebilir Yeşil</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Yüksek Detay Gri</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Sağlam Gri</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Mücevher Döküm Kırmızı</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Mücevher Döküm Mor</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Kesme bittikten sonra yeni modeller özgün konumlarında kalır,
artık otomatik olarak kaydırılmaz.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Desteklenmeyen dosya türü</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Çapraz bağlantı veya eğik destek eklemek için Ctrl tuşunu basılı tutup sol fare tuşuyla sürükleyin.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Seçilen bölgedeki destekleri silmek için Ctrl tuşuna basılı tutup sol fare tuşunu kullanın.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Düzenlenecek destekleri sol tıklamayla seçin (çoklu seçim için Ctrl&apos;yi basılı tutun),
seçili destekleri düzenlemek için sağ tıklayın.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Otomatik destek veya Destekleri temizle yalnızca seçili modele uygulanır.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Model yüzeyinde destek oluşturulacak alanları belirler;
değer yükseldikçe dikey yöne göre küçük açılı
model yüzeylerine destek eklenmez.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Desteğin modele temas eden kısmının çapı. Çap büyüdükçe
destek güçlenir ancak sökülmesi zorlaşır.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Uç eğimi ile dikey yön arasındaki açı; daha küçük
açı daha uzun bir uç verir.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Destek direğinin çapı; çap büyüdükçe destek
güçlenir ancak sökülmesi zorlaşır.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Alt direğin çapı; taban çapı büyüdükçe destekler baskı tablasına
daha iyi yapışır ancak sökülmesi zorlaşır.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Kalın kısmın altındaki destek yüksekliği; taban yüksekliği arttıkça
destek altı güçlenir ancak sökülmesi zorlaşır.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Direkler arasındaki aralık; değer küçüldükçe direkler birbirine yaklaşır.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Modeli girilen yükseltme miktarına kaldırır, ardından otomatik destek oluşturur.
0, model konumunun değişmeyeceği anlamına gelir.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Daha güçlü ve kararlı bir sonuç için komşu destekleri çapraz bir çubukla bağlar.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Destek noktalarının bir kısmını yakındaki iki destekle bağlar, böylece bağımsız
destek kalmaz; iç destekler azalır ve reçineden tasarruf edilir.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Desteğin modele temas ettiği ucuna bir küre ekler;
destek ile model arasındaki bağlantı daha sağlam olur.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Daha büyük top çapı destek ile modeli daha sağlam bağlar,
ancak baskıdan sonra toplu desteği sökmek zorlaşır.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Yalnızca modelin alt kısmında otomatik destek oluşturur.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Modelin hangi kısımlarının alta ait olduğunu, yani hangi kalınlık
aralığında otomatik destek oluşturulacağını belirler.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Yalnızca baskı tablasına temas edebilen destekler oluşturur.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Uç eğiminin uzunluğu.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>İç desteğin tabanındaki temas noktası sayısı.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Belirtilen Z ekseni yüksekliğinde değişken katman yüksekliği ve oranı ayarlar; tümü, model
katman yüksekliği sütununa sağ tıklayıp değişken katman yüksekliği ekleyerek veya silerek değiştirilebilir.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Değişken katman yüksekliğinin, Uzman modu iletişim kutusunda ayarlanan
temel katman yüksekliğine oranını ayarlar.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Belirtilen model yüksekliğinde değişken katman yüksekliği ve oran ayarı ekler.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Belirtilen model yüksekliğindeki değişken katman yüksekliği ve oran ayarını siler.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
