<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AE">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;تحديد الكل</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;زيادة</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;خفض</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;صبغة:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;تشبع:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;قيمة:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;أحمر:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>أ&amp;خضر:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>أز&amp;رق:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>قناة أ&amp;لفا:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>اختيار لون</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>ألوان أ&amp;ساسية</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>ألوان &amp;مخصصة</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>إ&amp;ضافة إلى الألوان المخصصة</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>انتقاء لون من ال&amp;شاشة</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>البحث في:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>المجلد الأصل</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>عرض القائمة</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملف:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>نوع الملفات:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;إعادة تسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>إظهار الملفات الم&amp;خفية</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلد &amp;جديد</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الأخيرة</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>هل أنت متأكد من أنك تريد حذف &apos;%1&apos;؟</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>حفظ الكل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم لل&amp;كل</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا لل&amp;جميع</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>إهمال</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>نسخ &amp;عنوان الرابط</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>حول Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>توصيل الطابعة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>تعيين مستوى القطع</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>تحرير الدعامات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>قائمة الملفات</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>خيارات SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>خيارات الثقوب</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>خيارات استخراج القشرة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>تعيين الموضع</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>تعيين الدوران</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>حفظ مادة جديدة</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>حفظ ملف تعريف جديد</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>تعيين الأبعاد</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>اختر ملفًا لتحميله</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>اختر نوع الطابعة</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>اختر مسارًا لحفظ الملف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>خيارات الدعامات</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>تعيين العرض</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>تحميل ملف...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>حفظ الكل...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>حفظ المحدد...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>أمثلة</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>مسح الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>إفراغ سجل التراجع</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>تحديد الدعامات المعلقة</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>ترتيب الكل تلقائيًا</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>عكس النماذج</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>عكس X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>عكس Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>عكس Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>إصلاح النماذج</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>ثقب التصريف</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>استخراج القشرة</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>التكديس المتعدد</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>نوع الطابعة</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>منظوري</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>متعامد</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>منظر علوي</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>منظر سفلي</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>منظر أيسر</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>منظر أيمن</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>منظر أمامي</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>منظر خلفي</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>إظهار حدود النموذج</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>إظهار حدود مقطع النموذج</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>إظهار التدلي الحاد</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>إظهار نقاط الدعم فقط</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>تمكين/تعطيل</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>تعيين حد التدلي</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>محتويات التعليمات</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>معالج التشغيل الأول</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>مشاركة النماذج</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>على المنصة</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>على المنصة كلٌّ على حدة</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>بوصة-&gt;مم</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>مم-&gt;بوصة</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>الحد الأقصى</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>بدء القطع</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>استخدام الطارد الأيمن</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>استخدام الطارد الأيسر</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>تحديد النموذج</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>دعامات تلقائية</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>مسح الدعامات</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>فصل الثقوب</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>مسح الثقوب</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>عمليات الطبقات</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>خيارات الحوامل</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>مسح الأعمدة</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>إضافة/حذف</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>إصلاح النموذج</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>حفظ كجديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>حفظ التكوين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>خيارات أخرى &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>استيراد...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>توسيط النموذج</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>توسيط النموذج العالي</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>جانب X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>جانب Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>الرسم بالماوس</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>المستوى X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>المستوى Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>المستوى Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>إبقاء الأجزاء في مكانها</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>زمن الطباعة المقدر</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>المادة المقدرة</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>مليلتر</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>عدد الطبقات</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>عدد الطبقات السفلية</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>زمن تعريض الطبقات السفلية</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>حالة الطابعة</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهزة</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغولة</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>تسخين مسبق</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>جارٍ الطباعة</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>العودة إلى نقطة الأصل</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>تقدم الطباعة</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>التحكم في الطباعة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>جارٍ قطع النموذج...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>جارٍ فصل الثقوب...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>جارٍ إنشاء هياكل الدعم...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>جارٍ التحضير لإضافة الدعامات...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>جارٍ استخراج قشور النماذج المحددة...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>جارٍ تحميل الملف</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>جارٍ حفظ الملف</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>جارٍ إرسال ملف الطباعة...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>جارٍ تقطيع النموذج...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>جارٍ إصلاح النموذج...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>تم الحفظ بنجاح، </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>تم التقطيع بنجاح، </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>وضع الاتصال</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>اختيار الطابعة</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>اختيار المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>عنوان IP (المنفذ)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>إيثرنت</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>أريد</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>الطباعة عند انتهاء التقطيع</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>نوع المادة</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>أدخل اسمًا للمادة الجديدة</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>ارتفاع الطبقة</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>الزمن الأساسي</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>طبقات الالتصاق</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>زمن الالتصاق</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>طبقات الزمن التدريجي</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>ضبط الحجم</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>ضبط X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>ضبط Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>تعويض الحدود</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>الحشو</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>كثافة الحشو</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>سمك القشرة</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>سمك الحشو</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>قاعدة مجوفة</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>شدة الضوء</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>الطوف</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>وضع القاعدة</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>حافة مشطوفة</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>إسقاط النماذج</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السمك</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>المسافة بين الدعامة والنموذج</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>نقش اسم النموذج على الطوف</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>نوع الدعامات</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>اختيار ملف التعريف</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>أدخل اسمًا لملف التعريف الجديد</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>حد التدلي</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>ارتفاع الرفع</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>وصلة متقاطعة</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>وصلة على شكل Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>حجم العمود</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>قطر الطرف</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>زاوية الطرف</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>قطر العمود</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>المسافة بين الأعمدة</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>قطر القاعدة</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>ارتفاع القاعدة</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>حجم الجذع</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>قطر الجذع</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>قطر قاعدة الجذع</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>ارتفاع قاعدة الجذع</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>تمكين كرة الطرف</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>قطر كرة الطرف</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>دعم سفلي فقط</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>السمك السفلي</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>الخارج فقط</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;قيم مختلفة&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>عدد نقاط تلامس القاعدة</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>أعلى الدعامة</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>وسط الدعامة</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>أسفل الدعامة</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>قاعدة الدعامة</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>طول الطرف</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>القطر السفلي</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>ارتفاع المنصة</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>سمك المنصة</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>شكل المنصة</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>مجوفة سداسية</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>مصمتة</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>القطر العلوي</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>الارتفاع العلوي</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>الارتفاع السفلي</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>مخروط ناقص</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>متوازي مستطيلات</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>عمق الثقب</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>قطر الثقب</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>حجم الثقب</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>تقييد اتجاه الثقب</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>اتجاه الثقب</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>غير مقيد</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>رأسي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>المحور X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>الاحتفاظ بالأجزاء المطروحة</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>إضافة طبقة جديدة</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>حذف الطبقة الحالية</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>نسخ الطبقة الحالية</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>إضافة/حذف ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>إضافة ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>حذف ارتفاع طبقة</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>ترتيب النموذج المستورد حديثًا تلقائيًا</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>دمج ملف المشروع المستورد حديثًا</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>التحقق من وجود تحديثات عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>وضع عرض SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>دقيق</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>مضاعف السرعة</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>بت</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>حقوق النشر 2026 Lumivexaline. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>اقتراح</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>مشكلة</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>محتوى الملاحظات</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>المرفقات</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>إرسال ملفات السجل</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>اختيار الملفات المرفقة</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>جارٍ إرسال الملاحظات...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>جارٍ التحقق من اتصال الشبكة...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>جارٍ التحقق من وجود تحديثات...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>الطبقات</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>يرجى اختيار نوع الطابعة أولًا. يمكنك تغيير نوع الطابعة من [طباعة]-&gt;[نوع الطابعة] في شريط القوائم.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>لم يتم تحديد أي نموذج، حدد نموذجًا لتحريره.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>السطح على المنصة</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>تدوير كلٍّ على حدة</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>المسافة بين النماذج</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>وضع النماذج الأطول في المنتصف</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>تحجيم متناسق</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>حدث خطأ أثناء إنشاء الدعامات!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>تم تعديل المعامل &quot;ارتفاع الرفع&quot;. يجب حذف الدعامات الموجودة قبل إضافة الدعامات تلقائيًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>حدث خطأ أثناء الوصول إلى الخادم.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>بعد الإفراغ لن تتمكن من التراجع عن الخطوات السابقة أو إعادتها. هل أنت متأكد من إفراغ سجل التراجع؟</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>هل تريد إيقاف الطباعة؟</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>عملية حفظ الملف قيد التنفيذ، هل تريد إيقافها؟</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>عملية التقطيع قيد التنفيذ، هل تريد إيقافها؟</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>عملية الطباعة قيد التنفيذ، هل تريد إيقافها؟</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>هل تريد قطع الاتصال بالطابعة؟</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>إذا نجح استخراج قشرة النموذج ذي الثقوب، فستُزال الثقوب. هل أنت متأكد من أنك تريد ذلك؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>الملف %1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>إذا حُفظ النموذج الذي يحتوي على معلومات الثقوب بصيغة %1، فسيُحفظ الجزء دون معلومات الثقوب. هل أنت متأكد من أنك تريد ذلك؟</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>إذا حُفظ النموذج مع الدعامات بصيغة %1، فلن يتمكن Lumivexaline بعد إعادة التحميل من التمييز بين النموذج الأصلي والدعامات، مما قد يقلل جودة الطباعة. هل أنت متأكد من أنك تريد ذلك؟</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>هل أنت متأكد من إزالة المادة &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>هل أنت متأكد من إزالة ملف التعريف &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>خطأ في الشبكة!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>فشل الاتصال!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>حدث خطأ أثناء قطع النموذج!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>بلغ طول اسم %1 الحد الأقصى البالغ 36 بايت، يرجى تقصير الاسم وإعادة تحميل الملف قبل الطباعة.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>يتجاوز اسم الملف 36 بايت المسموح بها للإرسال إلى الطابعة ثلاثية الأبعاد عبر USB أو Wi-Fi. هل تريد تقصير الاسم إلى %1؟</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>ملف الطباعة خارج نطاق الطباعة، ولا يمكن للطابعة طباعته. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>ملف SVG هذا معقد جدًا وقد تم تبسيطه تلقائيًا لتجنب تقطع العرض والاستهلاك المفرط للذاكرة. يمكنك عند الحاجة تغيير دقة العرض من خيارات SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>اسم المادة المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>اسم ملف التعريف المدخل غير صالح.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>فشل تحميل الملف</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>لا يمكن فتح عدة ملفات في آن واحد إلا إذا كانت من نوع STL أو OBJ أو 3MF أو SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>الطابعة مشغولة، في الانتظار...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>حدث خطأ أثناء فصل الثقوب!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>توجد مادة بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>حدثت أخطاء في النموذج. يمكنك</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>يتجاوز النموذج الحجم الأقصى للطباعة بعد ضبط الحجم، هل تريد متابعة التقطيع؟</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>هذا النموذج خارج المنصة، هل تريد وضعه على المنصة؟</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>النماذج خارج المنصة، هل تريد متابعة التقطيع؟</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>تجاوز الارتفاع الحد بعد إضافة الطوف، هل أنت متأكد من متابعة التقطيع؟</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>لا يوجد مستوى قطع متاح. ارسم مستوى بالماوس أولًا ثم استخدم وظيفة القطع.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>لا توجد طابعة متاحة.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>الملف مفقود أو تعذر العثور على تطبيق لفتح الملف %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>نفدت الذاكرة!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>نفدت الذاكرة! يمكنك محاولة تحرير الذاكرة بالنقر على [تحرير]--[إفراغ سجل التراجع].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>يوجد ملف تعريف بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>هل تريد حذف الدعامات المضافة قبل إضافة الدعامات تلقائيًا؟</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>هل تريد حفظ التغييرات على هذا الملف قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>هل تريد حفظ الدعامات في هذا الملف الآن؟</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>تم إصلاح النموذج.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>حدث خطأ أثناء التحضير لإضافة الدعامات.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>حدث خطأ أثناء استخراج قشور النماذج المحددة.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>تعذرت إزالة الملف %1. حاول مرة أخرى باسم ملف مختلف.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>حدث خطأ أثناء إصلاح النموذج!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>فشل حفظ الملف</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>لا يوجد شيء في المشهد، حمّل نموذجًا ثم انقر على طباعة مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>حدث خطأ أثناء إرسال ملف الطباعة!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>حدث خطأ أثناء التقطيع!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>أنت تستخدم أحدث إصدار من Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>يتوفر إصدار جديد من Lumivexaline، هل تريد تنزيله؟</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>اكتمل إنشاء هياكل الدعم.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>المهمة السابقة قيد التنفيذ، في الانتظار...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>لا توجد مساحة كافية على بطاقة TF في الطابعة.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>خطأ غير معروف!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>لا تدعم بطاقة الرسومات إلا الإصدارات القديمة من OpenGL. يُنصح بتحديث برنامج التشغيل ليدعم OpenGL 2.1 أو أحدث.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>لا يدعم النموذج ذو الدعامات وظيفة السطح على المنصة.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>نجح استخراج القشرة!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>نجح استيراد ملف التعريف!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>فشل استيراد ملف التعريف!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>لا يمكن ترك عنوان الملاحظات فارغًا.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>لا يمكن ترك محتوى الملاحظات فارغًا.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>عنوان الملاحظات طويل جدًا، ولا يمكن أن يتجاوز %1 بايت.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>محتوى الملاحظات طويل جدًا، ولا يمكن أن يتجاوز %1 بايت.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>لا يمكن إرفاق أكثر من %1 ملف.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>لا يمكن أن يتجاوز حجم الملف المرفق %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>حدثت أخطاء أثناء إرسال الملاحظات.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>شكرًا لاقتراحك القيّم، سنجري التحسينات وفقًا لاقتراحك.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>هل أنت متأكد من إنهاء إرسال الملاحظات؟</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>يمكنك تغيير نوع الطابعة من [طباعة]-&gt;[نوع الطابعة] في شريط القوائم.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>انقر نقرًا مزدوجًا على سطح لوضعه على منصة الطباعة.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>حدد هذا الخيار لجعل كل نموذج يدور حول مركزه.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>الملف %1 من نوع لا يمكن فتحه هنا.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>هذه الآلة لا تقبل ملفات %1: يُكتب ملف الطباعة بصيغة %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>يحتوي الملف %1 على %2 من أصل %3 مثلثًا يعلن عنها رأسه؛ فُتحت هذه فقط.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>يحتوي الملف %1 على أكثر من %2 كائن، وهو أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>يحتوي الملف %1 على أكثر من %2 مثلث، وهو أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>الملف %1 تالف أو ليس ملف نموذج من نوعه.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>لم يُصلَح النموذج بالكامل. المتبقي: %1 حافة مفتوحة، و%2 وجه منفصل، و%3 حافة مشتركة بين أكثر من وجهين أو بين وجوه متعاكسة الاتجاه.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>لم يُضبط أي خادم تحديثات، لذا لا يمكن التحقق من التحديثات.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>لم يُضبط أي حساب بريد للملاحظات، لذا لا يمكن إرسال الملاحظات.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>يحتوي الملف %1 على أكثر من %2 مدخل، وهذا أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>لا يحتوي الملف %1 على أي سطح: لا يغطي أي من أوجهه مساحة، فلا يوجد ما يُعرض أو يُطبع.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>يحتوي الملف %1 على جزء أكبر من %2 بايت، وهذا أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>يحتوي الملف %1 على نص أو وسم أطول من %2 حرف، وهذا أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>يقع الملف %1 خارج النطاق الذي يمكن فحصه: إحدى الزوايا تبعد أكثر من %2 مم عن نقطة الأصل، لذا لا يُعرف ما إذا كان نموذجه مغلقًا.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>يضع الملف %1 أجزاءً داخل أجزاء بعمق يزيد على %2 مستوى، وهو أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>يحتوي الملف %1 على أكثر من %2 حرفًا إلى جانب نماذجه، وهو أكثر مما يمكن فتحه.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>يحتوي الملف %1 على أكثر من %2 رأس، وهو أكثر مما تستطيع مثلثاته استخدامه؛ لن يُفتح.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>يضع الملف %1 نموذجًا خارج نطاق الإحداثيات التي يمكن عرضها؛ لن يُفتح.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>يحتوي الملف %1 على تعريف نوع مستند، وهو ما لا يسمح به تنسيقه؛ لن يُفتح.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>الملف %1 مكتوب بترميز غير UTF-8 أو UTF-16؛ لن يُفتح.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>تعذرت قراءة الملف %1: لا يمكن للمجلد المؤقت %2 أن يحتفظ بالنسخة التي يُقرأ من خلالها (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>الملف %1 أكبر من أن يُقرأ: تشغل نماذجه أكثر من %2 بايت عند قراءتها؛ لن يُفتح.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>تعذرت كتابة الملف المؤقت %1: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>رمادي قياسي</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>أبيض قياسي</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>رمادي متين</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>أسود قياسي</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>شفاف قياسي</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>بيج قياسي</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>أزرق قياسي</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>رمادي عالي الدقة</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>أبيض عالي الدقة</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>رمادي قابل للغسل بالماء</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>أبيض قابل للغسل بالماء</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>أسود قابل للغسل بالماء</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>أسود مرن</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>شمع قابل للصب</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>أخضر قابل للصب</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>شفاف مطاطي</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>بيج لنماذج الأسنان</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>رمادي لنماذج الأسنان</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>وردي للثة الأسنان</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>أزرق لصواني الأسنان</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>شفاف للأدلة الجراحية السنية</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>برتقالي لصب الأسنان</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>رمادي شبيه ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>أبيض شبيه ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>أسود شبيه ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>كهرماني لدرجات الحرارة العالية</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>أحمر لصب المجوهرات</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>أرجواني لصب المجوهرات</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>أبيض هندسي متين</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>رمادي هندسي عالي التحمل</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>أخضر نباتي الأساس</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>بيج نباتي الأساس</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>لون البشرة</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>رمادي متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>أبيض متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>أسود متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>شفاف متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>أزرق متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>أحمر متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>أصفر متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>أخضر متعدد الاستخدامات</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>رمادي سريع</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>أبيض سريع</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>أسود متين</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>رمادي دقيق</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>بيج دقيق</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>شفاف دقيق</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[مادة مخصصة]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>بيج لنماذج الأسنان</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>رمادي لنماذج الأسنان</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>شمع قابل للصب</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>أخضر قابل للصب</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>رمادي عالي الدقة</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>رمادي متين</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>أحمر لصب المجوهرات</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>أرجواني لصب المجوهرات</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>بعد انتهاء القطع ستبقى النماذج الجديدة في موضعها الأصلي،
ولن تُزاح تلقائيًا بعد الآن.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>نوع ملف غير مدعوم</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>اضغط باستمرار على مفتاح Ctrl واسحب بزر الماوس الأيسر لإضافة وصلة متقاطعة أو دعامة مائلة.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>اضغط على Ctrl وزر الماوس الأيسر لحذف الدعامات في المنطقة المحددة.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>انقر بزر الماوس الأيسر لتحديد الدعامات المراد تحريرها (اضغط Ctrl للتحديد المتعدد)،
وانقر بزر الماوس الأيمن لتحرير الدعامات المحددة.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>إضافة دعامات تلقائية أو مسح الدعامات للنموذج المحدد فقط.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>يحدد المناطق التي تُنشأ فيها الدعامات على سطح النموذج،
وكلما ارتفعت القيمة لم تُضف دعامات إلى أسطح النموذج
ذات الزوايا الصغيرة بالنسبة إلى الاتجاه الرأسي.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>قطر جزء التلامس بين الدعامة والنموذج. كلما كبر
القطر كانت الدعامة أقوى وأصعب في الإزالة.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>الزاوية بين ميل الطرف والاتجاه الرأسي، والزاوية
الأصغر تعطي طرفًا أطول.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>قطر عمود الدعامة، كلما كبر القطر كانت الدعامة
أقوى وأصعب في الإزالة.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>قطر العمود السفلي، كلما كبر قطر القاعدة التصقت الدعامات
بمنصة الطباعة بشكل أفضل وكانت أصعب في الإزالة.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>ارتفاع الدعامة في أسفل الجزء السميك، كلما زاد ارتفاع
القاعدة كان أسفل الدعامة أقوى وأصعب في الإزالة.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>المسافة بين الأعمدة، كلما صغرت القيمة تقاربت الأعمدة.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>يرفع النموذج إلى ارتفاع الرفع المدخل ثم ينشئ الدعامات التلقائية.
القيمة 0 تعني عدم تغيير موضع النموذج.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>يصل الدعامات المتجاورة بوصلة مائلة للحصول على تثبيت أقوى وأكثر ثباتًا.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>يصل جزءًا من نقاط الدعم بدعامتين قريبتين فلا تبقى دعامات
مستقلة، مما يقلل الدعامات الداخلية ويوفر الراتنج.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>يضيف كرة في طرف الدعامة حيث تلامس
النموذج، لجعل الاتصال بين الدعامة والنموذج أمتن.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>القطر الأكبر للكرة يجعل الاتصال بين الدعامة
والنموذج أمتن، لكنه يصعّب إزالة الدعامة بعد الطباعة.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>إنشاء الدعامات تلقائيًا في أسفل النموذج فقط.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>يحدد أجزاء النموذج التي تنتمي إلى الأسفل، أي نطاق السمك
الذي ستُنشأ فيه الدعامات التلقائية.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>إنشاء الدعامات التي يمكنها ملامسة منصة الطباعة فقط.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>طول ميل الطرف.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>عدد نقاط التلامس لقاعدة الدعامة الداخلية.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>تعيين ارتفاع طبقة متغير ونسبته عند ارتفاع محدد على المحور Z، ويمكن تعديل ذلك كله
بالنقر بزر الماوس الأيمن على عمود ارتفاع طبقات النموذج وإضافة ارتفاع طبقة متغير أو حذفه.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>تعيين نسبة ارتفاع الطبقة المتغير إلى ارتفاع الطبقة الأساسي،
الذي يُضبط في مربع حوار وضع الخبير.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>إضافة إعداد ارتفاع طبقة متغير ونسبته عند ارتفاع محدد للنموذج.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>حذف إعداد ارتفاع طبقة متغير ونسبته عند ارتفاع محدد للنموذج.</translation>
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
