<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
<context>
    <name>AppCommands</name>
    <message>
        <source>Kiểm tra cập nhật…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tệp</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nhập ảnh / thư mục…</source>
        <translation>Import Photos / Folder…</translation>
    </message>
    <message>
        <source>Xuất ảnh…</source>
        <translation>Export Photos…</translation>
    </message>
    <message>
        <source>Sửa</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Hoàn tác</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Làm lại</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Chỉnh sửa ảnh</source>
        <translation>Photo Edits</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa…  Ctrl+C</source>
        <translation>Copy Edits…  Ctrl+C</translation>
    </message>
    <message>
        <source>Sao chép tất cả chỉnh sửa</source>
        <translation>Copy All Edits</translation>
    </message>
    <message>
        <source>Dán chỉnh sửa  Ctrl+V</source>
        <translation>Paste Edits  Ctrl+V</translation>
    </message>
    <message>
        <source>Đồng bộ sang ảnh đã chọn…</source>
        <translation>Sync to Selected Photos…</translation>
    </message>
    <message>
        <source>Dải ảnh ở dưới</source>
        <translation>Filmstrip at Bottom</translation>
    </message>
    <message>
        <source>Dải ảnh cạnh trái</source>
        <translation>Filmstrip on the Left</translation>
    </message>
    <message>
        <source>Tạo bản sao ảo</source>
        <translation>Create Virtual Copy</translation>
    </message>
    <message>
        <source>Lưu snapshot…</source>
        <translation>Save Snapshot…</translation>
    </message>
    <message>
        <source>Đặt lại ảnh này</source>
        <translation>Reset This Photo</translation>
    </message>
    <message>
        <source>Chọn tất cả ảnh</source>
        <translation>Select All Photos</translation>
    </message>
    <message>
        <source>Quản lý Nimbra</source>
        <translation>Manage Nimbra</translation>
    </message>
    <message>
        <source>Xuất &amp; tải lên…</source>
        <translation>Export &amp; Upload…</translation>
    </message>
    <message>
        <source>Máy ảnh</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Live view toàn màn hình</source>
        <translation>Full-Screen Live View</translation>
    </message>
    <message>
        <source>Thư viện</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Danh sách dự án</source>
        <translation>Project List</translation>
    </message>
    <message>
        <source>Về trang ảnh của dự án  G</source>
        <translation>Back to Project Photos  G</translation>
    </message>
    <message>
        <source>Chỉnh sửa ảnh  E</source>
        <translation>Edit Photo  E</translation>
    </message>
    <message>
        <source>Tất cả ảnh</source>
        <translation>All Photos</translation>
    </message>
    <message>
        <source>Nhập gần đây</source>
        <translation>Recent Import</translation>
    </message>
    <message>
        <source>Album mới từ ảnh đang chọn</source>
        <translation>New Album from Selection</translation>
    </message>
    <message>
        <source>Gắn cờ chọn  P</source>
        <translation>Flag as Pick  P</translation>
    </message>
    <message>
        <source>Đánh dấu loại  X</source>
        <translation>Mark as Reject  X</translation>
    </message>
    <message>
        <source>Bỏ lọc</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <source>Xem</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ảnh trước  ←</source>
        <translation>Previous Photo  ←</translation>
    </message>
    <message>
        <source>Ảnh sau  →</source>
        <translation>Next Photo  →</translation>
    </message>
    <message>
        <source>Vừa khung</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Phóng to</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Thu nhỏ</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>So sánh: tắt</source>
        <translation>Compare: Off</translation>
    </message>
    <message>
        <source>So sánh: kéo trượt</source>
        <translation>Compare: Split</translation>
    </message>
    <message>
        <source>So sánh: cạnh nhau</source>
        <translation>Compare: Side by Side</translation>
    </message>
    <message>
        <source>Chụp</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Đọc thông số máy</source>
        <translation>Read Camera Settings</translation>
    </message>
    <message>
        <source>Hiện Bảng phiên chụp</source>
        <translation>Show Session Panel</translation>
    </message>
    <message>
        <source>Trợ giúp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hướng dẫn bắt đầu</source>
        <translation>Getting Started</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Ngôn ngữ / Language</source>
        <translation>Ngôn ngữ / Language</translation>
    </message>
</context>
<context>
    <name>LanguageToggle</name>
    <message>
        <source>Ngôn ngữ / Language</source>
        <translation>Ngôn ngữ / Language</translation>
    </message>
</context>
<context>
    <name>ProSlider</name>
    <message>
        <source>Nhấp đúp vào tên hoặc nút tròn để đặt lại</source>
        <translation>Double-click the name or the knob to reset</translation>
    </message>
    <message>
        <source>Bấm vào số để nhập giá trị</source>
        <translation>Click the number to type a value</translation>
    </message>
</context>
<context>
    <name>SectionResetButton</name>
    <message>
        <source>Đặt lại “%1”</source>
        <translation>Reset “%1”</translation>
    </message>
    <message>
        <source>Đặt lại “%1” cho %2 ảnh đang chọn</source>
        <translation>Reset “%1” for %2 selected photos</translation>
    </message>
</context>
<context>
    <name>ActivityPopover</name>
    <message>
        <source>Thử lại</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Xuất &amp; tải lên</source>
        <translation>Export &amp; Upload</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message>
        <source>Không có ảnh đang xuất</source>
        <translation>No photos are being exported</translation>
    </message>
    <message>
        <source>%1/%2 ảnh</source>
        <translation>%1/%2 photos</translation>
    </message>
    <message>
        <source>Lịch sử xuất…</source>
        <translation>Export History…</translation>
    </message>
    <message>
        <source>Quản lý Nimbra</source>
        <translation>Manage Nimbra</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bố cục điện thoại</source>
        <translation>Phone layout</translation>
    </message>
    <message>
        <source>Quản lý album Nimbra</source>
        <translation>Nimbra album manager</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message>
        <source>Hộp thoại xuất ảnh</source>
        <translation>Export dialog</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa</source>
        <translation>Sync Edits</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa</source>
        <translation>Copy Edits</translation>
    </message>
    <message>
        <source>Chọn phần chỉnh sửa</source>
        <translation>Choose the edit parts</translation>
    </message>
    <message>
        <source>Trình tạo phiên chụp</source>
        <translation>Session wizard</translation>
    </message>
    <message>
        <source>Mã QR cho khách</source>
        <translation>Guest QR code</translation>
    </message>
    <message>
        <source>Hàng đợi xuất</source>
        <translation>Export Queue</translation>
    </message>
    <message>
        <source>Điều khiển máy ảnh</source>
        <translation>Camera remote</translation>
    </message>
    <message>
        <source>Mở %1 tệp</source>
        <translation>Open %1 files</translation>
    </message>
    <message>
        <source>Chọn dự án cho các tệp</source>
        <translation>Choose a project for the files</translation>
    </message>
    <message>
        <source>Hướng dẫn nhanh</source>
        <translation>Quick start guide</translation>
    </message>
    <message>
        <source>Gửi ảnh cho AI xử lý?</source>
        <translation>Send the photo to AI for processing?</translation>
    </message>
    <message>
        <source>Một bản nhỏ của ảnh (vùng mặt hoặc cả ảnh, tối đa 1536 px) được gửi qua máy chủ Velmora tới AI Gemini của Google để xử lý, rồi trả về app. Velmora không lưu ảnh; Google xử lý theo điều khoản Gemini API.</source>
        <translation>A small copy of the photo (the face area or the whole photo, at most 1536 px) is sent through the Velmora server to Google&apos;s Gemini AI for processing, then returned to the app. Velmora does not keep the photo; Google processes it under the Gemini API terms.</translation>
    </message>
    <message>
        <source>Đồng ý, tiếp tục</source>
        <translation>Agree and Continue</translation>
    </message>
    <message>
        <source>Không dùng</source>
        <translation>Don&apos;t Use</translation>
    </message>
</context>
<context>
    <name>PickPromo</name>
    <message>
        <source>Để khách tự chọn ảnh</source>
        <translation>Let clients pick their photos</translation>
    </message>
    <message>
        <source>Gửi một link: cô dâu chú rể thả tim những tấm muốn lấy, bạn bấm một nút là có đủ file RAW để chỉnh. Khách không cần cài app.</source>
        <translation>Send one link: the couple hearts the shots they want, and one click gets you every RAW file to edit. Clients need no app.</translation>
    </message>
    <message>
        <source>Tạo link chọn ảnh</source>
        <translation>Create Pick Link</translation>
    </message>
    <message>
        <source>Để sau</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>ProjectBar</name>
    <message>
        <source>%1 ảnh · %2 đã chỉnh · %3 đã xuất</source>
        <translation>%1 photos · %2 edited · %3 exported</translation>
    </message>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message>
        <source>Xuất ảnh (⌘E)</source>
        <translation>Export Photos (⌘E)</translation>
    </message>
</context>
<context>
    <name>ProjectWorkspace</name>
    <message>
        <source>Thanh chỉnh sửa</source>
        <translation>Edit bar</translation>
    </message>
    <message>
        <source>Lưới ảnh</source>
        <translation>Photo grid</translation>
    </message>
    <message>
        <source>Ảnh của nguồn đang xem, với thanh lọc</source>
        <translation>The photos of the browsed source, with the filter bar</translation>
    </message>
    <message>
        <source>Thông tin ảnh</source>
        <translation>Photo info</translation>
    </message>
    <message>
        <source>Bảng phiên chụp</source>
        <translation>Session panel</translation>
    </message>
    <message>
        <source>Khung ảnh và dải ảnh</source>
        <translation>Canvas and filmstrip</translation>
    </message>
    <message>
        <source>Bảng chỉnh sửa</source>
        <translation>Adjustments panel</translation>
    </message>
</context>
<context>
    <name>WorkspaceBar</name>
    <message>
        <source>Về danh sách dự án (⇧⌘0)</source>
        <translation>Back to projects (⇧⌘0)</translation>
    </message>
    <message>
        <source>Thẻ dự án</source>
        <translation>Project tabs</translation>
    </message>
</context>
<context>
    <name>TrashButton</name>
    <message>
        <source>Thùng rác</source>
        <translation>Trash</translation>
    </message>
</context>
<context>
    <name>TrashFrame</name>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Thùng rác trống.</source>
        <translation>The Trash is empty.</translation>
    </message>
    <message>
        <source>Dọn sạch Thùng rác…</source>
        <translation>Empty Trash…</translation>
    </message>
</context>
<context>
    <name>TrashPickBar</name>
    <message>
        <source>%1 đã chọn</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Khôi phục</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn…</source>
        <translation>Delete Permanently…</translation>
    </message>
</context>
<context>
    <name>TrashRowView</name>
    <message>
        <source>Khôi phục</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn…</source>
        <translation>Delete Permanently…</translation>
    </message>
</context>
<context>
    <name>UndoToast</name>
    <message>
        <source>Hoàn tác</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Thùng rác</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Dự án, album, ảnh, preset… đã xoá trên máy này. Tự xoá hẳn sau 30 ngày.</source>
        <translation>Projects, albums, photos, presets… deleted on this computer. Deleted permanently after 30 days.</translation>
    </message>
    <message>
        <source>Dự án · %lld ảnh</source>
        <translation>Project · %lld photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>%lld ảnh và file gốc</source>
        <translation>%lld photos and original files</translation>
    </message>
    <message>
        <source>%lld ảnh</source>
        <translation>%lld photos</translation>
    </message>
    <message>
        <source>LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Hôm nay</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>%lld ngày</source>
        <translation>%lld days</translation>
    </message>
    <message>
        <source>còn %lld ngày</source>
        <translation>%lld days left</translation>
    </message>
    <message>
        <source>Không khôi phục được nữa.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Không khôi phục được nữa. %lld file ảnh bị xoá khỏi ổ đĩa.</source>
        <translation>This cannot be undone. %lld photo files will be deleted from the disk.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn “%@”?</source>
        <translation>Delete “%@” Permanently?</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn %lld mục?</source>
        <translation>Delete %lld Items Permanently?</translation>
    </message>
    <message>
        <source>Dọn sạch Thùng rác?</source>
        <translation>Empty the Trash?</translation>
    </message>
    <message>
        <source>%lld mục bị xoá hẳn, không khôi phục được. File ảnh đã xoá cũng bị xoá khỏi ổ đĩa.</source>
        <translation>%lld items will be deleted permanently and cannot be restored. Deleted photo files are also removed from the disk.</translation>
    </message>
    <message>
        <source>Dọn sạch</source>
        <translation>Empty Trash</translation>
    </message>
    <message>
        <source>Màn hình khách</source>
        <translation>Client Screen</translation>
    </message>
    <message>
        <source>Cài đặt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Đỏ</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Cam</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Vàng</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Xanh lá</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Xanh ngọc</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Xanh dương</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Tím</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Hồng</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Ánh nắng</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Trời mây</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Bóng râm</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Đèn sợi đốt</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Huỳnh quang</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Studio (mặc định)</source>
        <translation>Studio (default)</translation>
    </message>
    <message>
        <source>Tự nhiên</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Làm đẹp mạnh</source>
        <translation>Strong retouch</translation>
    </message>
    <message>
        <source>Ảnh thẻ nền trắng</source>
        <translation>ID photo, white background</translation>
    </message>
    <message>
        <source>Xóa phông</source>
        <translation>Blurred background</translation>
    </message>
    <message>
        <source>Không chỉnh</source>
        <translation>No edits</translation>
    </message>
    <message>
        <source>Tuyến tính</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Tương phản nhẹ</source>
        <translation>Medium contrast</translation>
    </message>
    <message>
        <source>Tương phản mạnh</source>
        <translation>Strong contrast</translation>
    </message>
    <message>
        <source>Film mờ (fade)</source>
        <translation>Faded film</translation>
    </message>
    <message>
        <source>Sáng trong trẻo</source>
        <translation>Bright and clear</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Đã chọn</source>
        <translation>Picked</translation>
    </message>
    <message>
        <source>Chưa gắn cờ</source>
        <translation>Unflagged</translation>
    </message>
    <message>
        <source>Bị loại</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Trừ ảnh loại</source>
        <translation>Not rejected</translation>
    </message>
    <message>
        <source>Đã chỉnh</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>Chưa chỉnh</source>
        <translation>Unedited</translation>
    </message>
    <message>
        <source>Đã xuất</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Chưa xuất</source>
        <translation>Not exported</translation>
    </message>
    <message>
        <source>Ảnh mờ</source>
        <translation>Blurry</translation>
    </message>
    <message>
        <source>Thời gian chụp</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>Ngày nhập</source>
        <translation>Date imported</translation>
    </message>
    <message>
        <source>Tên file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Đánh giá</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Không chuyển được thư viện ảnh sang tài khoản; thư viện vẫn ở tệp cũ.</source>
        <translation>Could not move the photo library to your account; the library stays in its previous file.</translation>
    </message>
    <message>
        <source>Có %1 mục trong thư viện ảnh không đọc được và đã được bỏ qua. Bản gốc được giữ tại “%2”.</source>
        <translation>%1 items of the photo library could not be read and were left out. The original file is kept at “%2”.</translation>
    </message>
    <message>
        <source>Không đọc được thư viện ảnh. Tệp cũ được giữ nguyên tại “%1”; thư viện bắt đầu trống.</source>
        <translation>The photo library could not be read. The old file is kept unchanged at “%1”; the library starts empty.</translation>
    </message>
    <message>
        <source>Không đọc được thư viện ảnh “%1” và không cất được tệp sang bên; thư viện sẽ không ghi đè lên tệp này.</source>
        <translation>The photo library “%1” could not be read or set aside; the library will not write over that file.</translation>
    </message>
    <message>
        <source>Không lưu được thư viện ảnh: %1</source>
        <translation>Could not save the photo library: %1</translation>
    </message>
    <message>
        <source>Đã chuyển %lld phiên cũ vào thư viện</source>
        <translation>Moved %lld earlier sessions into the library</translation>
    </message>
    <message>
        <source>Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án để bỏ khỏi danh sách.</source>
        <translation>The folder of the project “%@” was deleted from the disk. Delete the project to remove it from the list.</translation>
    </message>
    <message>
        <source>%1 (bản sao %2).%3</source>
        <translation>%1 (copy %2).%3</translation>
    </message>
    <message>
        <source>Không</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Giữ nguyên</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Màu trơn</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>Ảnh nền</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Trong suốt</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Màu chuẩn</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Chân dung</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Rực rỡ</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>Phong cảnh</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Trung tính (phẳng)</source>
        <translation>Neutral (flat)</translation>
    </message>
    <message>
        <source>Đen trắng</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Đen trắng tương phản</source>
        <translation>High-contrast black and white</translation>
    </message>
    <message>
        <source>Film ấm</source>
        <translation>Warm film</translation>
    </message>
    <message>
        <source>Nữ</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>Nam</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Trẻ em</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Nữ cao tuổi</source>
        <translation>Older woman</translation>
    </message>
    <message>
        <source>Nam cao tuổi</source>
        <translation>Older man</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Flash thẳng</source>
        <translation>Direct flash</translation>
    </message>
    <message>
        <source>Flash mềm</source>
        <translation>Soft flash</translation>
    </message>
    <message>
        <source>Flash film</source>
        <translation>Film flash</translation>
    </message>
    <message>
        <source>Flash đêm</source>
        <translation>Night flash</translation>
    </message>
    <message>
        <source>Nắng trái</source>
        <translation>Sun from left</translation>
    </message>
    <message>
        <source>Nắng phải</source>
        <translation>Sun from right</translation>
    </message>
    <message>
        <source>Nắng trưa</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>Ngược sáng</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Bóng lá</source>
        <translation>Leaf shadows</translation>
    </message>
    <message>
        <source>Rèm cửa</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>Ô cửa sổ</source>
        <translation>Window panes</translation>
    </message>
    <message>
        <source>Bóng mây</source>
        <translation>Cloud shadows</translation>
    </message>
    <message>
        <source>Trời xanh</source>
        <translation>Blue sky</translation>
    </message>
    <message>
        <source>Mây trắng</source>
        <translation>White clouds</translation>
    </message>
    <message>
        <source>Hoàng hôn</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Bình minh</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Đêm sao</source>
        <translation>Starry night</translation>
    </message>
    <message>
        <source>Vá</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>Nhân bản</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Xoá AI</source>
        <translation>AI remove</translation>
    </message>
    <message>
        <source>Đẩy</source>
        <translation>Push</translation>
    </message>
    <message>
        <source>Phình to</source>
        <translation>Bloat</translation>
    </message>
    <message>
        <source>Thu nhỏ</source>
        <translation>Pucker</translation>
    </message>
    <message>
        <source>Xoáy phải</source>
        <translation>Twirl right</translation>
    </message>
    <message>
        <source>Xoáy trái</source>
        <translation>Twirl left</translation>
    </message>
    <message>
        <source>Làm mượt</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Khôi phục</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Chủ thể (người)</source>
        <translation>Subject (people)</translation>
    </message>
    <message>
        <source>Bầu trời</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Phông nền</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Da mặt</source>
        <translation>Face skin</translation>
    </message>
    <message>
        <source>Da người</source>
        <translation>Body skin</translation>
    </message>
    <message>
        <source>Da (mặt + người)</source>
        <translation>Skin (face + body)</translation>
    </message>
    <message>
        <source>Tóc</source>
        <translation>Hair</translation>
    </message>
    <message>
        <source>Lông mày</source>
        <translation>Eyebrows</translation>
    </message>
    <message>
        <source>Mắt</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>Môi</source>
        <translation>Lips</translation>
    </message>
    <message>
        <source>Quần áo</source>
        <translation>Clothes</translation>
    </message>
    <message>
        <source>Cọ</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Chuyển sắc thẳng</source>
        <translation>Linear gradient</translation>
    </message>
    <message>
        <source>Chuyển sắc tròn</source>
        <translation>Radial gradient</translation>
    </message>
    <message>
        <source>Dải màu</source>
        <translation>Color range</translation>
    </message>
    <message>
        <source>Dải sáng</source>
        <translation>Luminance range</translation>
    </message>
    <message>
        <source>Thêm</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Bớt</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Phím tắt</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Di chuyển</source>
        <translation>Navigate</translation>
    </message>
    <message>
        <source>Trang ảnh của dự án</source>
        <translation>Project photo grid</translation>
    </message>
    <message>
        <source>Chỉnh sửa ảnh đang chọn</source>
        <translation>Edit the selected photo</translation>
    </message>
    <message>
        <source>Ảnh trước / ảnh sau</source>
        <translation>Previous / next photo</translation>
    </message>
    <message>
        <source>Danh sách dự án</source>
        <translation>Project list</translation>
    </message>
    <message>
        <source>Dự án mới</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Nhập ảnh</source>
        <translation>Import photos</translation>
    </message>
    <message>
        <source>Chọn lọc</source>
        <translation>Culling</translation>
    </message>
    <message>
        <source>Chọn / loại / bỏ cờ</source>
        <translation>Pick / reject / unflag</translation>
    </message>
    <message>
        <source>Số sao (0 bỏ sao)</source>
        <translation>Star rating (0 clears)</translation>
    </message>
    <message>
        <source>Nhãn màu</source>
        <translation>Colour label</translation>
    </message>
    <message>
        <source>Chọn tất cả ảnh</source>
        <translation>Select all photos</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh gốc</source>
        <translation>Hold to see the original</translation>
    </message>
    <message>
        <source>Hoàn tác / làm lại</source>
        <translation>Undo / redo</translation>
    </message>
    <message>
        <source>Sao chép / dán chỉnh sửa</source>
        <translation>Copy / paste edits</translation>
    </message>
    <message>
        <source>Đồng bộ sang ảnh đã chọn</source>
        <translation>Sync to selected photos</translation>
    </message>
    <message>
        <source>Đặt lại ảnh này</source>
        <translation>Reset this photo</translation>
    </message>
    <message>
        <source>Cảnh báo cháy sáng</source>
        <translation>Clipping warning</translation>
    </message>
    <message>
        <source>Vừa khung / phóng to / thu nhỏ</source>
        <translation>Fit / zoom in / zoom out</translation>
    </message>
    <message>
        <source>So sánh: tắt / kéo trượt / cạnh nhau</source>
        <translation>Compare: off / slider / side by side</translation>
    </message>
    <message>
        <source>Xuất &amp; chụp</source>
        <translation>Export &amp; capture</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export photos</translation>
    </message>
    <message>
        <source>Chụp (máy ảnh có dây)</source>
        <translation>Capture (tethered camera)</translation>
    </message>
    <message>
        <source>Bảng chụp có dây</source>
        <translation>Tethering panel</translation>
    </message>
    <message>
        <source>Chỉ JPEG/HEIF</source>
        <translation>JPEG/HEIF only</translation>
    </message>
    <message>
        <source>Chỉ RAW</source>
        <translation>RAW only</translation>
    </message>
    <message>
        <source>Chế độ</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Khẩu độ</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Tốc độ</source>
        <translation>Shutter speed</translation>
    </message>
    <message>
        <source>Bù sáng</source>
        <translation>Exposure compensation</translation>
    </message>
    <message>
        <source>Cân bằng trắng</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Lấy nét</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Sáng tạo</source>
        <translation>Creative</translation>
    </message>
    <message>
        <source>Thể thao</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Thủ công</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Tự động</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>One-push</source>
        <translation>One-push</translation>
    </message>
    <message>
        <source>Nắng</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Đèn flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Giao</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>Máy chủ báo lỗi (%1): %2</source>
        <translation>Server error (%1): %2</translation>
    </message>
    <message>
        <source>kiểm tra mạng</source>
        <translation>check your network</translation>
    </message>
    <message>
        <source>Phản hồi của máy chủ quá lớn (hơn %1 byte)</source>
        <translation>The server's reply is too large (over %1 bytes)</translation>
    </message>
    <message>
        <source>lỗi không rõ</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Địa chỉ máy chủ không hợp lệ</source>
        <translation>Invalid server address</translation>
    </message>
    <message>
        <source>Không tìm thấy kho mật khẩu của hệ thống: phiên đăng nhập chỉ được giữ đến khi thoát ứng dụng.</source>
        <translation>No system password store found: you stay signed in only until the app quits.</translation>
    </message>
    <message>
        <source>Chưa lưu được lựa chọn nhận email</source>
        <translation>Could not save your e-mail news choice</translation>
    </message>
    <message>
        <source>Chưa xoá được tài khoản</source>
        <translation>Could not delete the account</translation>
    </message>
    <message>
        <source>Đã xoá tài khoản và toàn bộ dữ liệu trên máy chủ.</source>
        <translation>Your account and all its data on the server have been deleted.</translation>
    </message>
    <message>
        <source>Phản hồi đăng nhập không hợp lệ</source>
        <translation>Invalid sign-in response</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ đăng nhập</source>
        <translation>Could not open the sign-in window</translation>
    </message>
    <message>
        <source>không rõ lý do</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Google từ chối: </source>
        <translation>Google refused: </translation>
    </message>
    <message>
        <source>Đã nhận phản hồi đăng nhập. Bạn có thể đóng trang này.</source>
        <translation>Sign-in received. You can close this page.</translation>
    </message>
    <message>
        <source>Không đọc được ảnh logo</source>
        <translation>Could not read the logo image</translation>
    </message>
    <message>
        <source>Trong trẻo</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Hàn Quốc</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Nắng thời trang</source>
        <translation>Fashion sunshine</translation>
    </message>
    <message>
        <source>Đêm điện ảnh</source>
        <translation>Cinematic night</translation>
    </message>
    <message>
        <source>Cưới sáng</source>
        <translation>Bright wedding</translation>
    </message>
    <message>
        <source>Cưới</source>
        <translation>Wedding</translation>
    </message>
    <message>
        <source>Thời trang ban ngày</source>
        <translation>Daytime fashion</translation>
    </message>
    <message>
        <source>Lookbook ban đêm</source>
        <translation>Night lookbook</translation>
    </message>
    <message>
        <source>Street chân dung</source>
        <translation>Street portrait</translation>
    </message>
    <message>
        <source>Chân dung film</source>
        <translation>Film portrait</translation>
    </message>
    <message>
        <source>Màu</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Phim</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Màu + làm đẹp</source>
        <translation>Colour + beauty</translation>
    </message>
    <message>
        <source>Sửa nhanh</source>
        <translation>Quick fix</translation>
    </message>
    <message>
        <source>Nắng sớm</source>
        <translation>Early sun</translation>
    </message>
    <message>
        <source>Hoàng hôn rực</source>
        <translation>Blazing sunset</translation>
    </message>
    <message>
        <source>Biển xanh</source>
        <translation>Blue sea</translation>
    </message>
    <message>
        <source>Núi sương</source>
        <translation>Misty mountains</translation>
    </message>
    <message>
        <source>Rừng xanh</source>
        <translation>Green forest</translation>
    </message>
    <message>
        <source>Phố đêm neon</source>
        <translation>Neon night street</translation>
    </message>
    <message>
        <source>Cafe ấm</source>
        <translation>Warm café</translation>
    </message>
    <message>
        <source>Nội thất sáng</source>
        <translation>Bright interior</translation>
    </message>
    <message>
        <source>Món ăn</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Sản phẩm nền trắng</source>
        <translation>Product on white</translation>
    </message>
    <message>
        <source>Hoa pastel</source>
        <translation>Pastel flowers</translation>
    </message>
    <message>
        <source>Mưa lạnh</source>
        <translation>Cold rain</translation>
    </message>
    <message>
        <source>Tết đỏ</source>
        <translation>Red Lunar New Year</translation>
    </message>
    <message>
        <source>Đèn lồng Trung thu</source>
        <translation>Mid-Autumn lanterns</translation>
    </message>
    <message>
        <source>Giáng sinh ấm</source>
        <translation>Warm Christmas</translation>
    </message>
    <message>
        <source>Tuyết trắng</source>
        <translation>White snow</translation>
    </message>
    <message>
        <source>Phim cũ phai</source>
        <translation>Faded old film</translation>
    </message>
    <message>
        <source>Đen trắng mạnh</source>
        <translation>Strong black and white</translation>
    </message>
    <message>
        <source>Đen trắng mềm</source>
        <translation>Soft black and white</translation>
    </message>
    <message>
        <source>Hồng mơ màng</source>
        <translation>Dreamy pink</translation>
    </message>
    <message>
        <source>Tone nâu</source>
        <translation>Brown tone</translation>
    </message>
    <message>
        <source>Xanh rêu</source>
        <translation>Moss green</translation>
    </message>
    <message>
        <source>Sân khấu</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Mộng mơ</source>
        <translation>Dreamy</translation>
    </message>
    <message>
        <source>Mộng mơ tím</source>
        <translation>Dreamy purple</translation>
    </message>
    <message>
        <source>Điện ảnh cam xanh</source>
        <translation>Cinematic orange and teal</translation>
    </message>
    <message>
        <source>Retro 90s</source>
        <translation>Retro 90s</translation>
    </message>
    <message>
        <source>Polaroid</source>
        <translation>Instant film</translation>
    </message>
    <message>
        <source>Hồng Kông xưa</source>
        <translation>Old Hong Kong</translation>
    </message>
    <message>
        <source>Nhật trong veo</source>
        <translation>Clear Japanese</translation>
    </message>
    <message>
        <source>Đài Loan nắng</source>
        <translation>Sunny Taiwan</translation>
    </message>
    <message>
        <source>Sepia cổ điển</source>
        <translation>Classic sepia</translation>
    </message>
    <message>
        <source>Kem sữa</source>
        <translation>Milk cream</translation>
    </message>
    <message>
        <source>Mùa thu lá vàng</source>
        <translation>Autumn yellow leaves</translation>
    </message>
    <message>
        <source>Hoa đào mùa xuân</source>
        <translation>Spring peach blossom</translation>
    </message>
    <message>
        <source>Hè rực rỡ</source>
        <translation>Brilliant summer</translation>
    </message>
    <message>
        <source>Đồng lúa</source>
        <translation>Rice fields</translation>
    </message>
    <message>
        <source>Phố cổ vàng</source>
        <translation>Golden old quarter</translation>
    </message>
    <message>
        <source>Ánh trăng</source>
        <translation>Moonlight</translation>
    </message>
    <message>
        <source>Bình minh tím</source>
        <translation>Purple dawn</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Nắng trưa dịu</source>
        <translation>Soft midday sun</translation>
    </message>
    <message>
        <source>Phố xám</source>
        <translation>Grey street</translation>
    </message>
    <message>
        <source>Kiến trúc</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Bầu trời kịch tính</source>
        <translation>Dramatic sky</translation>
    </message>
    <message>
        <source>Ánh nến</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Nhiệt đới</source>
        <translation>Tropical</translation>
    </message>
    <message>
        <source>Sửa ám xanh</source>
        <translation>Fix blue cast</translation>
    </message>
    <message>
        <source>Sửa ám vàng đèn</source>
        <translation>Fix yellow lamp cast</translation>
    </message>
    <message>
        <source>Sửa ám xanh lá</source>
        <translation>Fix green cast</translation>
    </message>
    <message>
        <source>Sửa ám hồng tím</source>
        <translation>Fix magenta cast</translation>
    </message>
    <message>
        <source>Cứu ảnh tối</source>
        <translation>Rescue a dark photo</translation>
    </message>
    <message>
        <source>Cứu ngược sáng</source>
        <translation>Rescue backlight</translation>
    </message>
    <message>
        <source>Giảm cháy sáng</source>
        <translation>Tame blown highlights</translation>
    </message>
    <message>
        <source>Trời xanh hơn</source>
        <translation>Bluer sky</translation>
    </message>
    <message>
        <source>Bớt mù khói</source>
        <translation>Less haze</translation>
    </message>
    <message>
        <source>Da bớt vàng</source>
        <translation>Less yellow skin</translation>
    </message>
    <message>
        <source>Đêm bớt nhiễu</source>
        <translation>Night, less noise</translation>
    </message>
    <message>
        <source>Nét hơn</source>
        <translation>Sharper</translation>
    </message>
    <message>
        <source>Kỷ yếu</source>
        <translation>Yearbook</translation>
    </message>
    <message>
        <source>Ảnh hồ sơ</source>
        <translation>Profile photo</translation>
    </message>
    <message>
        <source>Chân dung studio</source>
        <translation>Studio portrait</translation>
    </message>
    <message>
        <source>Cô dâu</source>
        <translation>Bride</translation>
    </message>
    <message>
        <source>Tiệc cưới trong nhà</source>
        <translation>Indoor wedding party</translation>
    </message>
    <message>
        <source>Pre-wedding ngoài trời</source>
        <translation>Outdoor pre-wedding</translation>
    </message>
    <message>
        <source>Áo dài</source>
        <translation>Áo dài dress</translation>
    </message>
    <message>
        <source>Em bé</source>
        <translation>Baby</translation>
    </message>
    <message>
        <source>Gia đình</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Tạp chí thời trang</source>
        <translation>Fashion magazine</translation>
    </message>
    <message>
        <source>Mẹ bầu</source>
        <translation>Maternity</translation>
    </message>
    <message>
        <source>Tiệc đêm</source>
        <translation>Night party</translation>
    </message>
    <message>
        <source>Selfie trong trẻo</source>
        <translation>Clear selfie</translation>
    </message>
    <message>
        <source>Nam lịch lãm</source>
        <translation>Elegant man</translation>
    </message>
    <message>
        <source>Ông bà</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>Thể hình</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Chụp tập thể</source>
        <translation>Group shot</translation>
    </message>
    <message>
        <source>Ảnh lớp</source>
        <translation>Class photo</translation>
    </message>
    <message>
        <source>Hội nghị sự kiện</source>
        <translation>Conference and event</translation>
    </message>
    <message>
        <source>Sinh nhật</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Thôi nôi</source>
        <translation>First birthday</translation>
    </message>
    <message>
        <source>Đám hỏi</source>
        <translation>Engagement ceremony</translation>
    </message>
    <message>
        <source>Chân dung mộng mơ</source>
        <translation>Dreamy portrait</translation>
    </message>
    <message>
        <source>Nàng thơ</source>
        <translation>Muse</translation>
    </message>
    <message>
        <source>Cặp đôi</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Hẹn hò cafe</source>
        <translation>Café date</translation>
    </message>
    <message>
        <source>Idol Hàn</source>
        <translation>Korean idol</translation>
    </message>
    <message>
        <source>Thời trang đường phố</source>
        <translation>Street fashion</translation>
    </message>
    <message>
        <source>Học sinh áo dài</source>
        <translation>Students in áo dài</translation>
    </message>
    <message>
        <source>Doanh nhân</source>
        <translation>Businessperson</translation>
    </message>
    <message>
        <source>Livestream bán hàng</source>
        <translation>Sales livestream</translation>
    </message>
    <message>
        <source>Chân dung đèn đường</source>
        <translation>Street-light portrait</translation>
    </message>
    <message>
        <source>Chân dung đen trắng</source>
        <translation>Black-and-white portrait</translation>
    </message>
    <message>
        <source>Sân khấu biểu diễn</source>
        <translation>Stage performance</translation>
    </message>
    <message>
        <source>Du lịch bạn bè</source>
        <translation>Travel with friends</translation>
    </message>
    <message>
        <source>Cosplay</source>
        <translation>Cosplay</translation>
    </message>
    <message>
        <source>Tốt nghiệp</source>
        <translation>Graduation</translation>
    </message>
    <message>
        <source>Chân dung ngược sáng</source>
        <translation>Backlit portrait</translation>
    </message>
    <message>
        <source>Sinh viên năng động</source>
        <translation>Lively students</translation>
    </message>
    <message>
        <source>Mẹ &amp; bé</source>
        <translation>Mother and baby</translation>
    </message>
    <message>
        <source>Máy ảnh không trả lời lệnh. Kiểm tra chế độ kết nối USB trên máy ảnh, rồi rút cáp cắm lại.</source>
        <translation>The camera does not answer commands. Check the camera&apos;s USB connection mode, then unplug and replug the cable.</translation>
    </message>
    <message>
        <source>Chưa kết nối máy ảnh.</source>
        <translation>No camera connected.</translation>
    </message>
    <message>
        <source>Máy chỉ chụp RAW → đang nhập RAW</source>
        <translation>The camera shoots RAW only → importing RAW</translation>
    </message>
    <message>
        <source>Máy chỉ chụp JPEG → đang nhập JPEG</source>
        <translation>The camera shoots JPEG only → importing JPEG</translation>
    </message>
    <message>
        <source>Nhập địa chỉ IP của máy ảnh.</source>
        <translation>Enter the camera&apos;s IP address.</translation>
    </message>
    <message>
        <source>Wi-Fi %@ (PTP/IP): đang nối %@…</source>
        <translation>Wi-Fi %@ (PTP/IP): connecting to %@…</translation>
    </message>
    <message>
        <source>Máy ảnh không mở phiên (%@). Bật chế độ điều khiển từ xa trên máy ảnh rồi thử lại.</source>
        <translation>The camera did not open a session (%@). Turn on remote control on the camera and try again.</translation>
    </message>
    <message>
        <source>Mất kết nối Wi-Fi với máy ảnh</source>
        <translation>Lost the Wi-Fi connection to the camera</translation>
    </message>
    <message>
        <source>Gói PTP/IP lỗi (độ dài %lld)</source>
        <translation>Bad PTP/IP packet (length %lld)</translation>
    </message>
    <message>
        <source>Không thấy máy ảnh ở %@. Kiểm tra IP và máy ảnh, thiết bị này cùng một mạng Wi-Fi.</source>
        <translation>No camera found at %@. Check the IP address and that the camera and this computer are on the same Wi-Fi network.</translation>
    </message>
    <message>
        <source>Máy ảnh ở %@ không nhận kết nối điều khiển (cổng %@). Bật chế độ điều khiển từ xa qua Wi-Fi trên máy ảnh rồi thử lại.</source>
        <translation>The camera at %@ refuses control connections (port %@). Turn on remote control over Wi-Fi on the camera and try again.</translation>
    </message>
    <message>
        <source>Không nối được %@: %@</source>
        <translation>Could not connect to %@: %@</translation>
    </message>
    <message>
        <source>Máy ảnh không trả lời qua Wi-Fi (%lld s). Kiểm tra IP, máy ảnh và thiết bị cùng mạng, máy đang ở chế độ điều khiển từ xa.</source>
        <translation>The camera did not answer over Wi-Fi (%lld s). Check the IP address, that both are on the same network, and that the camera is in remote control mode.</translation>
    </message>
    <message>
        <source>Cổng không hợp lệ</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>Máy ảnh đã đóng kết nối Wi-Fi</source>
        <translation>The camera closed the Wi-Fi connection</translation>
    </message>
    <message>
        <source>Máy Fujifilm từ chối kết nối. Chọn cho phép trên máy ảnh rồi thử lại.</source>
        <translation>The Fujifilm camera refused the connection. Allow it on the camera and try again.</translation>
    </message>
    <message>
        <source>Máy ảnh từ chối kết nối (mã %@). Chọn cho phép / ghép nối trên màn hình máy ảnh rồi thử lại.</source>
        <translation>The camera refused the connection (code %@). Allow or pair on the camera&apos;s screen and try again.</translation>
    </message>
    <message>
        <source>Không mở được kênh sự kiện: %@</source>
        <translation>Could not open the event channel: %@</translation>
    </message>
    <message>
        <source>Máy ảnh gửi nhiều dữ liệu hơn dự kiến (%lld byte) — đã ngắt.</source>
        <translation>The camera sent more data than expected (%lld bytes) — disconnected.</translation>
    </message>
    <message>
        <source>Không ghi được dữ liệu từ máy ảnh</source>
        <translation>Could not write the data from the camera</translation>
    </message>
    <message>
        <source>LUMIX S5II: MENU › [Setup] › [IN/OUT] › [Wi-Fi] › [Wi-Fi Function] › [New Connection] › [Remote Shooting &amp; View], bấm DISP. › [Direct]: nối điện thoại / máy tính vào Wi-Fi của máy ảnh, địa chỉ 192.168.54.1. Hoặc [Via Network]: máy ảnh và thiết bị cùng một Wi-Fi, nhập IP của máy ảnh. Lần đầu bấm cho phép trên máy ảnh.</source>
        <translation>LUMIX S5II: MENU › [Setup] › [IN/OUT] › [Wi-Fi] › [Wi-Fi Function] › [New Connection] › [Remote Shooting &amp; View], press DISP. › [Direct]: join the phone / computer to the camera&apos;s Wi-Fi, address 192.168.54.1. Or [Via Network]: camera and device on the same Wi-Fi, enter the camera&apos;s IP. The first time, allow the connection on the camera.</translation>
    </message>
    <message>
        <source>Canon EOS: MENU › Mạng › Wi-Fi/Bluetooth › Điều khiển từ xa (EOS Utility), kết nối máy ảnh vào cùng Wi-Fi với thiết bị này (hoặc dùng Wi-Fi của máy ảnh), xem IP trong thông tin kết nối rồi nhập vào đây. Lần đầu máy ảnh hỏi ghép nối: chọn OK. Tắt kết nối Wi-Fi khác của máy (Camera Connect).</source>
        <translation>Canon EOS: MENU › Network › Wi-Fi/Bluetooth › Remote control (EOS Utility), join the camera to the same Wi-Fi as this device (or use the camera&apos;s Wi-Fi), read the IP in the connection details and enter it here. The first time the camera asks to pair: choose OK. Turn off the camera&apos;s other Wi-Fi connection (Camera Connect).</translation>
    </message>
    <message>
        <source>Nikon Z: MENU › Mạng › Kết nối với máy tính (Wi-Fi), chọn chế độ điểm truy cập hoặc cùng mạng, xem IP của máy ảnh. Nhiều đời máy chỉ nhận máy tính đã ghép nối: lần đầu bấm cho phép trên máy ảnh. Tắt SnapBridge trong lúc dùng.</source>
        <translation>Nikon Z: MENU › Network › Connect to computer (Wi-Fi), choose access point mode or the same network, read the camera&apos;s IP. Many models accept only paired computers: allow it on the camera the first time. Turn off SnapBridge meanwhile.</translation>
    </message>
    <message>
        <source>Fujifilm: Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether không dây (cố định), chọn mạng Wi-Fi cho máy ảnh, xem IP rồi nhập vào đây. Giao thức Wi-Fi của Fujifilm chưa được kiểm tra trên mọi đời máy.</source>
        <translation>Fujifilm: Settings › Connection › PC connection mode = Wireless tether shooting (fixed), choose the camera&apos;s Wi-Fi network, read the IP and enter it here. The Fujifilm Wi-Fi protocol has not been tested on every model.</translation>
    </message>
    <message>
        <source>Sony (a7 IV, a7R V, a1, ZV-E1… đời mới): MENU › Mạng › Chức năng PC Remote › PC Remote = Bật, Phương thức kết nối = Wi-Fi Direct (hoặc Wi-Fi Access Point), tắt Xác thực truy cập nếu máy có. Wi-Fi &quot;Kết nối điện thoại&quot; / Creators&apos; App (màn hình &quot;Awaiting connection&quot;) dùng giao thức riêng của Sony — chưa hỗ trợ; máy không có PC Remote qua Wi-Fi (FX3…) thì dùng cáp USB: MENU › Cài đặt › USB › Chế độ kết nối USB = PC Remote. Máy Sony đời cũ (a6000, a7 II…) dùng Camera Remote API — chưa hỗ trợ.</source>
        <translation>Sony (a7 IV, a7R V, a1, ZV-E1… recent models): MENU › Network › PC Remote function › PC Remote = On, connection method = Wi-Fi Direct (or Wi-Fi Access Point), turn off access authentication if present. The &quot;Connect to smartphone&quot; Wi-Fi / Creators&apos; App (&quot;Awaiting connection&quot; screen) uses Sony&apos;s own protocol — not supported; models without PC Remote over Wi-Fi (FX3…) use the USB cable: MENU › Setup › USB › USB connection mode = PC Remote. Older Sony models (a6000, a7 II…) use the Camera Remote API — not supported.</translation>
    </message>
    <message>
        <source>Đã gắn cờ chọn</source>
        <translation>Flagged as pick</translation>
    </message>
    <message>
        <source>Đã đánh dấu loại</source>
        <translation>Marked as reject</translation>
    </message>
    <message>
        <source>Bỏ cờ</source>
        <translation>Flag removed</translation>
    </message>
    <message>
        <source>Đã chọn %lld ảnh</source>
        <translation>Selected %lld photos</translation>
    </message>
    <message>
        <source>Đang nhập %@/%@ ảnh</source>
        <translation>Importing %@/%@ photos</translation>
    </message>
    <message>
        <source>Đang chuyển tệp %@/%@</source>
        <translation>Moving files %@/%@</translation>
    </message>
    <message>
        <source>Dừng nhập</source>
        <translation>Stop Importing</translation>
    </message>
    <message>
        <source>Ẩn Bảng phiên chụp</source>
        <translation>Hide Session Panel</translation>
    </message>
    <message>
        <source>Hiện Bảng phiên chụp</source>
        <translation>Show Session Panel</translation>
    </message>
    <message>
        <source>Giao khách của “%@”…</source>
        <translation>Deliver “%@”…</translation>
    </message>
    <message>
        <source>Tạo album &amp; mã QR cho “%@”…</source>
        <translation>Create Album &amp; QR Code for “%@”…</translation>
    </message>
    <message>
        <source>Điều chỉnh</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Ánh sáng, màu, cân bằng trắng, đường cong, HSL, chi tiết</source>
        <translation>Light, colour, white balance, curves, HSL, detail</translation>
    </message>
    <message>
        <source>Làm đẹp</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Da, xóa khuyết điểm, khuôn mặt, mắt, trang điểm, tóc</source>
        <translation>Skin, blemishes, face, eyes, makeup, hair</translation>
    </message>
    <message>
        <source>Cơ thể</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Thon eo, dài chân, vai, hông… (các thanh tự động; khung và vạch vẽ tay ở lại từng ảnh)</source>
        <translation>Waist, legs, shoulders, hips… (the automatic sliders; hand-drawn frames and strokes stay with each photo)</translation>
    </message>
    <message>
        <source>Hiệu ứng</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Tối góc, toả sáng, halation, hạt film, flash, nắng, bóng đổ, LUT</source>
        <translation>Vignette, glow, halation, film grain, flash, sun, shadow, LUT</translation>
    </message>
    <message>
        <source>Xóa phông, màu/ảnh nền, làm sạch phông</source>
        <translation>Background blur, colour or picture backdrop, backdrop cleaning</translation>
    </message>
    <message>
        <source>Trang phục</source>
        <translation>Clothes</translation>
    </message>
    <message>
        <source>Phẳng nếp quần áo</source>
        <translation>Smooth clothing creases</translation>
    </message>
    <message>
        <source>Cắt &amp; xoay</source>
        <translation>Crop &amp; Rotate</translation>
    </message>
    <message>
        <source>Khung cắt, góc xoay, xoay 90°, lật — chỉ nên đồng bộ khi các ảnh cùng bố cục</source>
        <translation>Crop frame, angle, 90° turns, flips — sync only between photos with the same framing</translation>
    </message>
    <message>
        <source>Mặt nạ</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Các vùng chỉnh màu (người, nền, da, chuyển sắc)</source>
        <translation>Colour areas (people, background, skin, gradients)</translation>
    </message>
    <message>
        <source>tất cả</source>
        <translation>everything</translation>
    </message>
    <message>
        <source>LUT màu</source>
        <translation>Colour LUT</translation>
    </message>
    <message>
        <source>Phông</source>
        <translation>Backdrop</translation>
    </message>
    <message>
        <source>Làm đẹp trang phục</source>
        <translation>Clothes Retouch</translation>
    </message>
    <message>
        <source>Áo quần</source>
        <translation>Clothes</translation>
    </message>
    <message>
        <source>Xoá vết</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Cắt</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Tự động sáng &amp; màu</source>
        <translation>Auto light &amp; colour</translation>
    </message>
    <message>
        <source>Nhiệt độ</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sắc thái</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Phơi sáng</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Tương phản</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Vùng sáng</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Vùng tối</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Trắng</source>
        <translation>Whites</translation>
    </message>
    <message>
        <source>Đen</source>
        <translation>Blacks</translation>
    </message>
    <message>
        <source>Kết cấu</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Độ rõ</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Khử sương</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Độ tươi</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Bão hoà</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Đường cong</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Độ nét</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>Khử nhiễu</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Khử nhiễu màu</source>
        <translation>Colour noise reduction</translation>
    </message>
    <message>
        <source>Tối góc</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Trộn đen trắng</source>
        <translation>Black &amp; white mix</translation>
    </message>
    <message>
        <source>Bóng đổ</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Color Grading</source>
        <translation>Color Grading</translation>
    </message>
    <message>
        <source>Point Color</source>
        <translation>Point Color</translation>
    </message>
    <message>
        <source>Hiệu chuẩn</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Hạt film</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Méo ống kính</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Viền màu</source>
        <translation>Defringe</translation>
    </message>
    <message>
        <source>Tối góc ống kính</source>
        <translation>Lens vignetting</translation>
    </message>
    <message>
        <source>Mức làm đẹp</source>
        <translation>Beauty amount</translation>
    </message>
    <message>
        <source>Mức theo nhóm</source>
        <translation>Group strengths</translation>
    </message>
    <message>
        <source>Nhóm người</source>
        <translation>Person groups</translation>
    </message>
    <message>
        <source>Nhận diện người</source>
        <translation>Person detection</translation>
    </message>
    <message>
        <source>Làm đẹp từng người</source>
        <translation>Per-person beauty</translation>
    </message>
    <message>
        <source>Xoá mụn</source>
        <translation>Blemishes</translation>
    </message>
    <message>
        <source>Xoá nốt ruồi</source>
        <translation>Moles</translation>
    </message>
    <message>
        <source>Giảm thâm đỏ</source>
        <translation>Redness</translation>
    </message>
    <message>
        <source>Xoá quầng thâm</source>
        <translation>Dark circles</translation>
    </message>
    <message>
        <source>Xoá bọng mắt</source>
        <translation>Eye bags</translation>
    </message>
    <message>
        <source>Nếp nhăn mắt</source>
        <translation>Crow's feet</translation>
    </message>
    <message>
        <source>Nếp nhăn trán</source>
        <translation>Forehead lines</translation>
    </message>
    <message>
        <source>Rãnh cười</source>
        <translation>Smile lines</translation>
    </message>
    <message>
        <source>Nếp nhăn cổ</source>
        <translation>Neck lines</translation>
    </message>
    <message>
        <source>Mỡ nách</source>
        <translation>Armpit</translation>
    </message>
    <message>
        <source>Làm mịn da</source>
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <source>Kết cấu da</source>
        <translation>Skin texture</translation>
    </message>
    <message>
        <source>Đều màu da</source>
        <translation>Even skin tone</translation>
    </message>
    <message>
        <source>Giảm bóng da</source>
        <translation>Shine</translation>
    </message>
    <message>
        <source>Làm sáng da</source>
        <translation>Skin brightening</translation>
    </message>
    <message>
        <source>Độ ấm da</source>
        <translation>Skin warmth</translation>
    </message>
    <message>
        <source>Sáng khuôn mặt</source>
        <translation>Face light</translation>
    </message>
    <message>
        <source>Tạo khối</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Thon mặt</source>
        <translation>Slim face</translation>
    </message>
    <message>
        <source>V-line</source>
        <translation>V-line</translation>
    </message>
    <message>
        <source>Độ dài cằm</source>
        <translation>Chin length</translation>
    </message>
    <message>
        <source>Thu nhỏ mũi</source>
        <translation>Slim nose</translation>
    </message>
    <message>
        <source>Thu nhỏ đầu</source>
        <translation>Smaller head</translation>
    </message>
    <message>
        <source>Mắt to</source>
        <translation>Larger eyes</translation>
    </message>
    <message>
        <source>Mắt sáng</source>
        <translation>Brighter eyes</translation>
    </message>
    <message>
        <source>Trắng răng</source>
        <translation>Whiter teeth</translation>
    </message>
    <message>
        <source>Màu môi</source>
        <translation>Lip colour</translation>
    </message>
    <message>
        <source>Má hồng</source>
        <translation>Blush</translation>
    </message>
    <message>
        <source>Kiểu má</source>
        <translation>Blush style</translation>
    </message>
    <message>
        <source>Kéo dài chân</source>
        <translation>Longer legs</translation>
    </message>
    <message>
        <source>Kéo dài chiều cao</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Kéo dài cổ</source>
        <translation>Longer neck</translation>
    </message>
    <message>
        <source>Thon eo</source>
        <translation>Slim waist</translation>
    </message>
    <message>
        <source>Thon tay</source>
        <translation>Slim arms</translation>
    </message>
    <message>
        <source>Thon chân</source>
        <translation>Slim legs</translation>
    </message>
    <message>
        <source>Thon bụng</source>
        <translation>Slim belly</translation>
    </message>
    <message>
        <source>Mảnh mai</source>
        <translation>Slim body</translation>
    </message>
    <message>
        <source>Làm phẳng quần áo</source>
        <translation>Smooth clothes</translation>
    </message>
    <message>
        <source>Hiệu ứng da</source>
        <translation>Skin finish</translation>
    </message>
    <message>
        <source>Độ bóng da</source>
        <translation>Skin gloss</translation>
    </message>
    <message>
        <source>Độ nét da</source>
        <translation>Skin detail</translation>
    </message>
    <message>
        <source>Tông da</source>
        <translation>Skin tint</translation>
    </message>
    <message>
        <source>Da hồng hào</source>
        <translation>Rosy skin</translation>
    </message>
    <message>
        <source>Tông màu da</source>
        <translation>Skin tone</translation>
    </message>
    <message>
        <source>AI làm mịn da</source>
        <translation>AI skin smoothing</translation>
    </message>
    <message>
        <source>AI xoá mụn</source>
        <translation>AI blemish removal</translation>
    </message>
    <message>
        <source>Nếp nhăn giữa mày</source>
        <translation>Frown lines</translation>
    </message>
    <message>
        <source>Nếp nhăn miệng</source>
        <translation>Mouth lines</translation>
    </message>
    <message>
        <source>Gọn xương hàm</source>
        <translation>Slim jawbone</translation>
    </message>
    <message>
        <source>Gọn gò má</source>
        <translation>Slim cheekbones</translation>
    </message>
    <message>
        <source>Rõ viền hàm</source>
        <translation>Jawline definition</translation>
    </message>
    <message>
        <source>Xoá nọng cằm</source>
        <translation>Double chin</translation>
    </message>
    <message>
        <source>Lòng trắng mắt</source>
        <translation>Eye whites</translation>
    </message>
    <message>
        <source>Mắt đỏ</source>
        <translation>Red eye</translation>
    </message>
    <message>
        <source>Điểm sáng mắt</source>
        <translation>Catchlight</translation>
    </message>
    <message>
        <source>Lens mắt</source>
        <translation>Coloured lenses</translation>
    </message>
    <message>
        <source>Phấn mắt</source>
        <translation>Eyeshadow</translation>
    </message>
    <message>
        <source>Kẻ mắt</source>
        <translation>Eyeliner</translation>
    </message>
    <message>
        <source>Lông mi</source>
        <translation>Lashes</translation>
    </message>
    <message>
        <source>Kiểu trang điểm</source>
        <translation>Makeup look</translation>
    </message>
    <message>
        <source>Màu tóc</source>
        <translation>Hair colour</translation>
    </message>
    <message>
        <source>Độ bóng tóc</source>
        <translation>Hair shine</translation>
    </message>
    <message>
        <source>Làm mượt tóc</source>
        <translation>Hair smoothing</translation>
    </message>
    <message>
        <source>Tóc con</source>
        <translation>Stray hairs</translation>
    </message>
    <message>
        <source>Phủ tóc bạc</source>
        <translation>Grey hair cover</translation>
    </message>
    <message>
        <source>Lấp ngôi tóc</source>
        <translation>Hair parting fill</translation>
    </message>
    <message>
        <source>Che chân tóc</source>
        <translation>Hair root cover</translation>
    </message>
    <message>
        <source>Làm mịn da tay</source>
        <translation>Hand smoothing</translation>
    </message>
    <message>
        <source>Loá kính</source>
        <translation>Glasses glare</translation>
    </message>
    <message>
        <source>Khoảng cách mắt</source>
        <translation>Eye distance</translation>
    </message>
    <message>
        <source>Vị trí mắt</source>
        <translation>Eye height</translation>
    </message>
    <message>
        <source>Đuôi mắt</source>
        <translation>Eye tilt</translation>
    </message>
    <message>
        <source>Độ dài mũi</source>
        <translation>Nose length</translation>
    </message>
    <message>
        <source>Sống mũi</source>
        <translation>Nose bridge</translation>
    </message>
    <message>
        <source>Nâng sống mũi</source>
        <translation>Nose lift</translation>
    </message>
    <message>
        <source>Độ rộng miệng</source>
        <translation>Mouth width</translation>
    </message>
    <message>
        <source>Trán</source>
        <translation>Forehead</translation>
    </message>
    <message>
        <source>Cân đối mặt</source>
        <translation>Face symmetry</translation>
    </message>
    <message>
        <source>Dodge &amp; burn</source>
        <translation>Dodge &amp; burn</translation>
    </message>
    <message>
        <source>Bọng mắt</source>
        <translation>Under-eye light</translation>
    </message>
    <message>
        <source>Độ nét mắt</source>
        <translation>Eye detail</translation>
    </message>
    <message>
        <source>Độ rộng vai</source>
        <translation>Shoulder width</translation>
    </message>
    <message>
        <source>Vòng ngực</source>
        <translation>Chest</translation>
    </message>
    <message>
        <source>Độ rộng hông</source>
        <translation>Hip width</translation>
    </message>
    <message>
        <source>Xoá mụn thủ công</source>
        <translation>Manual healing</translation>
    </message>
    <message>
        <source>Méo hình</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>Chiều cao</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Thu phóng</source>
        <translation>Zoom areas</translation>
    </message>
    <message>
        <source>Đã đặt lại “%@”</source>
        <translation>Reset “%@”</translation>
    </message>
    <message>
        <source>Đã đặt lại “%@” cho %lld ảnh</source>
        <translation>Reset “%@” on %lld photos</translation>
    </message>
    <message>
        <source>Đã sao chép: %@ — chọn ảnh rồi ⌘V để dán</source>
        <translation>Copied: %@ — select photos, then press Ctrl+V to paste</translation>
    </message>
    <message>
        <source>Chưa sao chép chỉnh sửa nào — mở một ảnh rồi bấm ⌘C</source>
        <translation>Nothing copied yet — open a photo and press Ctrl+C</translation>
    </message>
    <message>
        <source>Chọn ảnh khác để dán chỉnh sửa vào</source>
        <translation>Select other photos to paste the edits into</translation>
    </message>
    <message>
        <source>Đã dán (%@) cho %lld ảnh</source>
        <translation>Pasted (%@) to %lld photos</translation>
    </message>
    <message>
        <source>Đã đồng bộ %@ cho %lld ảnh</source>
        <translation>Synced %@ to %lld photos</translation>
    </message>
    <message>
        <source>Áp preset “%@” cho %lld ảnh</source>
        <translation>Applied preset “%@” to %lld photos</translation>
    </message>
    <message>
        <source>Đã bỏ preset cho %lld ảnh</source>
        <translation>Removed the preset from %lld photos</translation>
    </message>
    <message>
        <source>Xóa LUT “%@”?</source>
        <translation>Delete LUT “%@”?</translation>
    </message>
    <message>
        <source>Xóa preset “%@”?</source>
        <translation>Delete preset “%@”?</translation>
    </message>
    <message>
        <source>Ảnh đang dùng LUT này vẫn giữ màu của nó.</source>
        <translation>Photos using this LUT keep their colours.</translation>
    </message>
    <message>
        <source>Ảnh đã áp vẫn giữ chỉnh sửa.</source>
        <translation>Photos it was applied to keep their edits.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác, khôi phục được trong 30 ngày.</source>
        <translation>Moves to the Trash; it can be restored for 30 days.</translation>
    </message>
    <message>
        <source>Chuyển vào Thùng rác</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Đã nhập %lld preset</source>
        <translation>Imported %lld presets</translation>
    </message>
    <message>
        <source>không đọc được: %@</source>
        <translation>could not read: %@</translation>
    </message>
    <message>
        <source>bỏ qua phần Velmora chưa có: %@</source>
        <translation>skipped parts Velmora does not have yet: %@</translation>
    </message>
    <message>
        <source>Snapshot %lld · %@</source>
        <translation>Snapshot %lld · %@</translation>
    </message>
    <message>
        <source>Lưu snapshot</source>
        <translation>Save Snapshot</translation>
    </message>
    <message>
        <source>Lưu trạng thái chỉnh sửa hiện tại của ảnh để quay lại sau.</source>
        <translation>Save the photo's current edits to come back to later.</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Xoá snapshot “%@”?</source>
        <translation>Delete snapshot “%@”?</translation>
    </message>
    <message>
        <source>Ảnh vẫn giữ chỉnh sửa hiện tại.</source>
        <translation>The photo keeps its current edits.</translation>
    </message>
    <message>
        <source>Không đọc được %@</source>
        <translation>Cannot read %@</translation>
    </message>
    <message>
        <source>Không ghi được %@</source>
        <translation>Cannot write %@</translation>
    </message>
    <message>
        <source>Đã dừng</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Không ghi đè lên ảnh gốc %@</source>
        <translation>Will not write over the original photo %@</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Thông tin ảnh: sao, cờ, nhãn, từ khóa, EXIF</source>
        <translation>Photo info: stars, flags, labels, keywords, EXIF</translation>
    </message>
    <message>
        <source>Đang tạo xem trước %lld ảnh</source>
        <translation>Making previews of %lld photos</translation>
    </message>
    <message>
        <source>Xuất &amp; tải lên: đang xuất, Nimbra, Google Drive</source>
        <translation>Export &amp; upload: exporting, Nimbra, Google Drive</translation>
    </message>
    <message>
        <source>Tiếp tục</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Tạm dừng</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Đang tải %lld ảnh…</source>
        <translation>Uploading %lld photos…</translation>
    </message>
    <message>
        <source>Chưa tải gì lên</source>
        <translation>Nothing uploaded yet</translation>
    </message>
    <message>
        <source>Đã tải xong</source>
        <translation>All uploaded</translation>
    </message>
    <message>
        <source>Chưa kết nối — Cài đặt › Tài khoản &amp; dịch vụ</source>
        <translation>Not connected — Settings › Accounts &amp; Services</translation>
    </message>
    <message>
        <source>Đã tải xong · %@</source>
        <translation>All uploaded · %@</translation>
    </message>
    <message>
        <source>Chỉnh nhanh</source>
        <translation>Quick edit</translation>
    </message>
    <message>
        <source>Album mới</source>
        <translation>New Album</translation>
    </message>
    <message>
        <source>Chọn ảnh, video, thư mục, hoặc cả hai (giữ ⌘ để chọn nhiều)</source>
        <translation>Choose photos, videos, folders, or both (hold ⌘ to choose several)</translation>
    </message>
    <message>
        <source>Chọn ảnh, thư mục, hoặc cả hai (giữ ⌘ để chọn nhiều)</source>
        <translation>Choose photos, folders, or both (hold ⌘ to choose several)</translation>
    </message>
    <message>
        <source>Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa</source>
        <translation>The folder of the project “%@” was deleted from the disk</translation>
    </message>
    <message>
        <source>Thư mục của %lld dự án đã bị xóa khỏi ổ đĩa</source>
        <translation>The folders of %lld projects were deleted from the disk</translation>
    </message>
    <message>
        <source>Đã gom %lld ảnh thành %lld dự án theo thư mục</source>
        <translation>Grouped %lld photos into %lld projects by folder</translation>
    </message>
    <message>
        <source>Ảnh có cả RAW và JPEG</source>
        <translation>Photos in both RAW and JPEG</translation>
    </message>
    <message>
        <source>%lld ảnh có cả RAW và JPEG cùng tên. Nhập loại nào? Áp dụng cho cả dự án, đổi lại được ở “Dùng JPEG thay RAW” (Bảng phiên chụp).</source>
        <translation>%lld photos have a RAW and a JPEG file of the same name. Which should be imported? This applies to the whole project and can be changed under “Use JPEG instead of RAW” (session panel).</translation>
    </message>
    <message>
        <source>Nhập RAW</source>
        <translation>Import RAW</translation>
    </message>
    <message>
        <source>Nhập JPEG</source>
        <translation>Import JPEG</translation>
    </message>
    <message>
        <source>Không có ảnh mới</source>
        <translation>No new photos</translation>
    </message>
    <message>
        <source>Không chép được %lld ảnh vào thư viện</source>
        <translation>Could not copy %lld photos into the library</translation>
    </message>
    <message>
        <source>Đã nhập %lld ảnh</source>
        <translation>Imported %lld photos</translation>
    </message>
    <message>
        <source>Đã nhập %lld ảnh · %lld ảnh không chép được</source>
        <translation>Imported %lld photos · %lld photos could not be copied</translation>
    </message>
    <message>
        <source>Đã dùng JPEG cho %lld ảnh</source>
        <translation>Using JPEG for %lld photos</translation>
    </message>
    <message>
        <source>Đã dùng RAW cho %lld ảnh</source>
        <translation>Using RAW for %lld photos</translation>
    </message>
    <message>
        <source>Mở</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Đổi tên…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Ảnh chụp có dây vào dự án này</source>
        <translation>Tethered shots go to this project</translation>
    </message>
    <message>
        <source>Mở thư mục dự án</source>
        <translation>Show Project Folder</translation>
    </message>
    <message>
        <source>Xóa dự án…</source>
        <translation>Delete Project…</translation>
    </message>
    <message>
        <source>Xóa album…</source>
        <translation>Delete Album…</translation>
    </message>
    <message>
        <source>Xóa %lld mục…</source>
        <translation>Delete %lld items…</translation>
    </message>
    <message>
        <source>Xóa %lld album?</source>
        <translation>Delete %lld albums?</translation>
    </message>
    <message>
        <source>Xóa %lld dự án và %lld album?</source>
        <translation>Delete %lld projects and %lld albums?</translation>
    </message>
    <message>
        <source>File ảnh gốc trên ổ đĩa vẫn giữ nguyên.</source>
        <translation>The original photo files stay on the disk.</translation>
    </message>
    <message>
        <source>Gom thành dự án theo thư mục</source>
        <translation>Group into Projects by Folder</translation>
    </message>
    <message>
        <source>Bỏ %lld ảnh khỏi thư viện…</source>
        <translation>Remove %lld photos from the library…</translation>
    </message>
    <message>
        <source>Bỏ %lld ảnh khỏi thư viện?</source>
        <translation>Remove %lld photos from the library?</translation>
    </message>
    <message>
        <source>Thư mục của dự án đã bị xóa khỏi ổ đĩa</source>
        <translation>The project's folder was deleted from the disk</translation>
    </message>
    <message>
        <source>Mới nhất</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Ngày chụp</source>
        <translation>Shoot date</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Chưa có dự án nào</source>
        <translation>No projects yet</translation>
    </message>
    <message>
        <source>Mỗi buổi chụp là một dự án: nhập ảnh hoặc chụp có dây vào dự án rồi chỉnh trong màn hình chỉnh sửa.</source>
        <translation>Each shoot is a project: import or tether photos into it, then edit them in the edit screen.</translation>
    </message>
    <message>
        <source>Hướng dẫn bắt đầu</source>
        <translation>Getting started guide</translation>
    </message>
    <message>
        <source>Tài khoản Velmora</source>
        <translation>Velmora Account</translation>
    </message>
    <message>
        <source>↓ Tải ảnh</source>
        <translation>↓ Download</translation>
    </message>
    <message>
        <source>Mới</source>
        <translation>New</translation>
    </message>
    <message>
        <source>máy tính</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Cắm dây USB-C từ máy ảnh vào %1 rồi bật máy.</source>
        <translation>Plug the USB-C cable from the camera into the %1, then switch the camera on.</translation>
    </message>
    <message>
        <source>Chụp là xong, cả trăm tấm cũng xong.</source>
        <translation>Shoot and it is done, even a hundred shots.</translation>
    </message>
    <message>
        <source>Cắm máy ảnh vào %1, bắt đầu phiên chụp. Mỗi tấm chụp xong tự về app, tự chỉnh theo preset, tự xuất và tự lưu lên Google Drive; bật Giao ảnh live để khách quét QR là có ảnh.</source>
        <translation>Plug the camera into the %1 and start a shooting session. Every shot comes into the app by itself, is edited with your preset, exported and saved to Google Drive; turn on live delivery and guests get photos by scanning a QR code.</translation>
    </message>
    <message>
        <source>Chụp</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Tự chỉnh</source>
        <translation>Auto edit</translation>
    </message>
    <message>
        <source>Tự tải lên</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>Cần gì để kết nối</source>
        <translation>What you need to connect</translation>
    </message>
    <message>
        <source>Máy ảnh nối thẳng với %1 bằng dây USB — không cần Wi-Fi, không cần app của hãng.</source>
        <translation>The camera connects straight to the %1 with a USB cable — no Wi-Fi, no maker&apos;s app.</translation>
    </message>
    <message>
        <source>Lumix: Chế độ USB = PC(Tether) · Sony: Kết nối USB = PC Remote · Fujifilm: Chụp tether USB tự động · OM System: chế độ USB Tether.</source>
        <translation>Lumix: USB Mode = PC(Tether) · Sony: USB Connection = PC Remote · Fujifilm: USB Tether Shooting Auto · OM System: USB Tether mode.</translation>
    </message>
    <message>
        <source>Máy Canon, Nikon: tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được.</source>
        <translation>Canon, Nikon: turn off Wi-Fi/Bluetooth on the camera if it does not connect.</translation>
    </message>
    <message>
        <source>Chọn preset, bật tự tải lên</source>
        <translation>Choose a preset, turn on auto upload</translation>
    </message>
    <message>
        <source>Ba bước ở trang chính quyết định mỗi tấm chụp xong sẽ ra sao.</source>
        <translation>Three steps on the home screen decide what happens to every shot.</translation>
    </message>
    <message>
        <source>Tự chỉnh: chọn preset áp cho mọi tấm, hoặc đồng bộ với ảnh chụp trước.</source>
        <translation>Auto edit: choose a preset for every shot, or sync with the previous shot.</translation>
    </message>
    <message>
        <source>Tự xuất &amp; tải lên: bật cả hai, kết nối Google một lần — app chỉ xin quyền thêm ảnh vào album.</source>
        <translation>Auto export &amp; upload: turn both on and connect Google once — the app only asks to add photos to albums.</translation>
    </message>
    <message>
        <source>Muốn sửa tay thêm: mở ảnh trong Chỉnh sửa; preset riêng lưu lại dùng cho lần sau.</source>
        <translation>To fine-tune by hand: open the photo in Edit; save your own preset for next time.</translation>
    </message>
    <message>
        <source>Bắt đầu phiên chụp</source>
        <translation>Start a shooting session</translation>
    </message>
    <message>
        <source>Bấm Bắt đầu phiên chụp: phiên mới tên theo ngày giờ, ảnh chụp vào thẳng đó.</source>
        <translation>Press Start Shooting Session: a new session named by date and time, and shots go straight into it.</translation>
    </message>
    <message>
        <source>Ảnh về hiện ngay trong Thư viện của phiên; phiên cũ mở lại ở trang chính.</source>
        <translation>Photos show up at once in the session&apos;s Library; earlier sessions reopen from the home screen.</translation>
    </message>
    <message>
        <source>Ảnh chụp sẵn (thẻ nhớ, app Ảnh): tạo dự án rồi nhập ảnh vào (iPhone: tab Chỉnh ảnh sẵn).</source>
        <translation>Photos taken earlier (memory card, Photos app): create a project and import them (iPhone: the Edit Existing tab).</translation>
    </message>
    <message>
        <source>Xem lại hướng dẫn này bất cứ lúc nào trong menu Hướng dẫn.</source>
        <translation>See this guide again any time from the Help menu.</translation>
    </message>
    <message>
        <source>Khởi động</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Sẵn sàng</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Đang chuẩn bị công cụ AI · </source>
        <translation>Preparing AI tools · </translation>
    </message>
    <message>
        <source>Hãy đăng nhập app trước</source>
        <translation>Sign in to the app first</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Không có dự án khớp “</source>
        <translation>No projects match “</translation>
    </message>
    <message>
        <source>Bỏ tìm kiếm</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Tạo dự án đầu tiên</source>
        <translation>Create Your First Project</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Albums</translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Kho preset cộng đồng: tìm, áp dụng và chia sẻ preset</source>
        <translation>Community presets: find, apply and share presets</translation>
    </message>
    <message>
        <source>Dự án mới</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Tạo dự án mới (⌘N)</source>
        <translation>New project (⌘N)</translation>
    </message>
</context>
<context>
    <name>HomeSearchField</name>
    <message>
        <source>Tìm dự án</source>
        <translation>Search projects</translation>
    </message>
</context>
<context>
    <name>ProjectsHeading</name>
    <message>
        <source>Dự án</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>khớp “</source>
        <translation>matching “</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Thứ tự dự án</source>
        <translation>Project order</translation>
    </message>
</context>
<context>
    <name>PickBar</name>
    <message>
        <source> đã chọn</source>
        <translation> selected</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Đang chụp</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>Nhận ảnh chụp</source>
        <translation>Receives shots</translation>
    </message>
    <message>
        <source>Đã xuất hết</source>
        <translation>All exported</translation>
    </message>
    <message>
        <source>đã chỉnh</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>đã xuất</source>
        <translation>exported</translation>
    </message>
    <message>
        <source>Chưa chỉnh</source>
        <translation>Not edited</translation>
    </message>
</context>
<context>
    <name>MissingFolderBadge</name>
    <message>
        <source>Đã bị xóa</source>
        <translation>Deleted</translation>
    </message>
</context>
<context>
    <name>UnfiledCard</name>
    <message>
        <source>Ảnh chưa thuộc dự án</source>
        <translation>Photos without a project</translation>
    </message>
    <message>
        <source>Chuột phải để gom thành dự án hoặc bỏ khỏi thư viện</source>
        <translation>Right-click to group into projects or remove from the library</translation>
    </message>
</context>
<context>
    <name>TetherRow</name>
    <message>
        <source>Kết nối máy ảnh</source>
        <translation>Connect a camera</translation>
    </message>
    <message>
        <source>Máy ảnh đã kết nối</source>
        <translation>Camera connected</translation>
    </message>
    <message>
        <source>Cáp · Wi-Fi · Live view</source>
        <translation>Cable · Wi-Fi · Live view</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>Dự án mới</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Tạo dự án cho buổi chụp, rồi thêm ảnh hoặc chụp có dây</source>
        <translation>Create a project for a shoot, then add photos or shoot tethered</translation>
    </message>
    <message>
        <source>Chọn ảnh, thư mục hoặc chụp có dây</source>
        <translation>Choose photos, folders or shoot tethered</translation>
    </message>
    <message>
        <source>Tạo dự án mới (⌘N)</source>
        <translation>New project (⌘N)</translation>
    </message>
</context>
<context>
    <name>CameraChip</name>
    <message>
        <source>Máy ảnh</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Phiên</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Giao khách</source>
        <translation>Deliver</translation>
    </message>
    <message>
        <source>Nhập ảnh / thư mục…</source>
        <translation>Import Photos / Folders…</translation>
    </message>
    <message>
        <source>Đã xóa hẳn %lld ảnh đã bị xóa khỏi ổ đĩa</source>
        <translation>Permanently removed %lld photos deleted from disk</translation>
    </message>
    <message>
        <source>Không chuyển được %lld file vào Thùng rác; file vẫn nằm ở chỗ cũ.</source>
        <translation>Could not move %lld files to the Trash; they are still where they were.</translation>
    </message>
    <message>
        <source>Đã chuyển “%@” vào Thùng rác</source>
        <translation>Moved “%@” to the Trash</translation>
    </message>
    <message>
        <source>Đã chuyển %lld mục vào Thùng rác</source>
        <translation>Moved %lld items to the Trash</translation>
    </message>
    <message>
        <source>Đã khôi phục %lld mục</source>
        <translation>Restored %lld items</translation>
    </message>
    <message>
        <source>Không khôi phục được “%@”: ảnh của snapshot không còn trong thư viện.</source>
        <translation>Could not restore “%@”: the snapshot's photo is no longer in the library.</translation>
    </message>
    <message>
        <source>Đã khôi phục “%@” · %lld file không về được chỗ cũ, vẫn nằm trong thư mục Thùng rác</source>
        <translation>Restored “%@” · %lld files could not go back and are still in the Trash folder</translation>
    </message>
    <message>
        <source>Đã khôi phục “%@”</source>
        <translation>Restored “%@”</translation>
    </message>
    <message>
        <source>Xóa %lld dự án?</source>
        <translation>Delete %lld projects?</translation>
    </message>
    <message>
        <source>Dự án “%@” đang live — vẫn xoá?</source>
        <translation>Project “%@” is live — delete anyway?</translation>
    </message>
    <message>
        <source>Xóa dự án “%@”?</source>
        <translation>Delete project “%@”?</translation>
    </message>
    <message>
        <source>%lld ảnh và các chỉnh sửa vào Thùng rác, khôi phục được trong 30 ngày. File ảnh gốc trên ổ đĩa vẫn giữ nguyên.</source>
        <translation>%lld photos and their edits go to the Trash and can be restored for 30 days. The original files on disk stay as they are.</translation>
    </message>
    <message>
        <source>Dự án đang gửi ảnh live cho khách: ảnh chụp tiếp sẽ không lên album nữa. Album trên Nimbra vẫn còn, khách vẫn xem được ảnh đã gửi.</source>
        <translation>The project is sending photos live to the client: new shots will no longer reach the album. The Nimbra album stays, and the client can still see the photos already sent.</translation>
    </message>
    <message>
        <source>Xóa album “%@”?</source>
        <translation>Delete album “%@”?</translation>
    </message>
    <message>
        <source>Ảnh trong album vẫn còn trong thư viện và trên ổ đĩa.</source>
        <translation>The album's photos stay in the library and on disk.</translation>
    </message>
    <message>
        <source>Xóa %lld ảnh và file gốc?</source>
        <translation>Delete %lld photos and their original files?</translation>
    </message>
    <message>
        <source>Ảnh và file gốc vào Thùng rác của Velmora, khôi phục được trong 30 ngày (sau đó file bị xóa hẳn).</source>
        <translation>The photos and their original files go to the Velmora Trash and can be restored for 30 days (after that the files are deleted for good).</translation>
    </message>
    <message>
        <source>Xóa %lld ảnh khỏi thư viện?</source>
        <translation>Remove %lld photos from the library?</translation>
    </message>
    <message>
        <source>File gốc vẫn giữ nguyên trên ổ đĩa.</source>
        <translation>The original files stay on disk.</translation>
    </message>
    <message>
        <source>Xóa hẳn %lld ảnh đã bị xóa?</source>
        <translation>Permanently remove %lld deleted photos?</translation>
    </message>
    <message>
        <source>File của các ảnh này không còn trên ổ đĩa. Ảnh và chỉnh sửa bị xóa hẳn khỏi thư viện, không vào Thùng rác.</source>
        <translation>The files of these photos are no longer on disk. The photos and their edits are removed from the library for good, without going to the Trash.</translation>
    </message>
    <message>
        <source>Xóa hẳn</source>
        <translation>Delete for Good</translation>
    </message>
    <message>
        <source>Đã thêm %lld ảnh vào “%@”</source>
        <translation>Added %lld photos to “%@”</translation>
    </message>
    <message>
        <source>Chưa cắm máy</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>Đã kết nối </source>
        <translation>Connected to </translation>
    </message>
    <message>
        <source>máy ảnh</source>
        <translation>a camera</translation>
    </message>
    <message>
        <source>Chưa cắm máy ảnh</source>
        <translation>No camera plugged in</translation>
    </message>
    <message>
        <source>Chụp có dây: ảnh mới vào dự án “</source>
        <translation>Tethered: new photos go to project “</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Không có ảnh hay thư mục</source>
        <translation>No photos or folders</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>NewProjectSheet</name>
    <message>
        <source>Dự án mới</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Chọn ảnh / thư mục</source>
        <translation>Choose Photos / Folders</translation>
    </message>
    <message>
        <source>Chọn ảnh, thư mục hoặc cả hai cùng lúc. Một thư mục: tên dự án là tên thư mục, ảnh để nguyên chỗ.</source>
        <translation>Choose photos, folders or both at once. One folder: the project takes the folder&apos;s name and the photos stay where they are.</translation>
    </message>
    <message>
        <source>Phiên chụp ảnh</source>
        <translation>Shooting Session</translation>
    </message>
    <message>
        <source>Chụp có dây: ảnh từ máy ảnh vào thẳng dự án, tên theo ngày giờ.</source>
        <translation>Tethered shooting: photos go from the camera straight into the project, named by date and time.</translation>
    </message>
    <message>
        <source>Tên dự án (không dùng khi chọn đúng một thư mục)</source>
        <translation>Project name (not used when you choose exactly one folder)</translation>
    </message>
    <message>
        <source>Tự đặt theo ngày giờ</source>
        <translation>Named by date and time</translation>
    </message>
    <message>
        <source>Để trống: “Chọn ảnh” → </source>
        <translation>Left empty: “Choose Photos” → </translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>, “Phiên chụp ảnh” → </source>
        <translation>, “Shooting Session” → </translation>
    </message>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PromoCard</name>
    <message>
        <source>THÔNG BÁO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>Đóng giới thiệu</source>
        <translation>Close announcement</translation>
    </message>
</context>
<context>
    <name>RenameProjectSheet</name>
    <message>
        <source>Đổi tên</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Tạo dự án</source>
        <translation>Create Project</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Parent Folder</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Tôi</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>AccountServicesView</name>
    <message>
        <source>Nhận email về tính năng mới và ưu đãi</source>
        <translation>Receive e-mail about new features and offers</translation>
    </message>
    <message>
        <source>Email về tài khoản và thay đổi điều khoản vẫn được gửi khi cần.</source>
        <translation>E-mail about your account and changes to the terms is still sent when needed.</translation>
    </message>
    <message>
        <source>Đăng xuất</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>Đang xoá…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Xoá tài khoản và toàn bộ dữ liệu</source>
        <translation>Delete account and all data</translation>
    </message>
    <message>
        <source>Chưa đăng nhập.</source>
        <translation>Not signed in.</translation>
    </message>
    <message>
        <source>Mở Nimbra</source>
        <translation>Open Nimbra</translation>
    </message>
    <message>
        <source>Xoá tài khoản Velmora?</source>
        <translation>Delete your Velmora account?</translation>
    </message>
    <message>
        <source>Xoá ngay trên máy chủ: tài khoản, mọi album Nimbra cùng ảnh (khách không mở được link nữa), studio, preset đã đồng bộ và kết nối Google Drive. Ảnh và dự án trên máy này không bị ảnh hưởng. Không thể hoàn tác.</source>
        <translation>Deleted on the server at once: the account, every Nimbra album with its photos (guests can no longer open the links), the studio, synced presets and the Google Drive connection. Photos and projects on this computer are not affected. This cannot be undone.</translation>
    </message>
    <message>
        <source>Xoá vĩnh viễn</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NimbraIntro</name>
    <message>
        <source>In thẻ QR có tên cô dâu chú rể, đặt ở bàn tiệc</source>
        <translation>Print a QR card with the couple&apos;s names for the party tables</translation>
    </message>
    <message>
        <source>Khách quét là xem và tải ảnh, không cần cài app</source>
        <translation>Guests scan it to view and download photos, no app to install</translation>
    </message>
    <message>
        <source>Khách chụp một tấm selfie là tìm thấy ảnh có mình</source>
        <translation>Guests take a selfie to find the photos they are in</translation>
    </message>
    <message>
        <source>Album tự xoá đúng ngày bạn chọn</source>
        <translation>The album deletes itself on the day you choose</translation>
    </message>
</context>
<context>
    <name>QuickStartGuide</name>
    <message>
        <source>Bỏ qua</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Để sau</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Bắt đầu phiên chụp</source>
        <translation>Start Shooting Session</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Tiếp</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SignInView</name>
    <message>
        <source>Chụp là xong, cả trăm tấm cũng xong.</source>
        <translation>Shoot and it is done, even a hundred shots.</translation>
    </message>
    <message>
        <source>Chụp có dây: ảnh về máy là đã chỉnh xong, lấy liền</source>
        <translation>Tethered shooting: photos arrive already edited, ready to take</translation>
    </message>
    <message>
        <source>Chỉnh hàng loạt: đồng bộ màu &amp; làm đẹp cho cả bộ ảnh</source>
        <translation>Batch editing: sync colour &amp; retouching across a whole set</translation>
    </message>
    <message>
        <source>Làm đẹp, xoá khuyết điểm, chỉnh dáng theo từng người</source>
        <translation>Retouch, remove blemishes, reshape each person</translation>
    </message>
    <message>
        <source>Ảnh xử lý ngay trên máy, không tải lên mạng</source>
        <translation>Photos are processed on this computer, never uploaded</translation>
    </message>
    <message>
        <source>Đăng nhập với Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>Đăng nhập với Apple</source>
        <translation>Sign in with Apple</translation>
    </message>
    <message>
        <source>Velmora chỉ lưu email, tên (và ảnh đại diện Google) để quản lý tài khoản; Google hay Apple cùng email là một tài khoản.</source>
        <translation>Velmora only keeps your e-mail, name (and Google profile picture) to manage your account; Google or Apple with the same e-mail is one account.</translation>
    </message>
</context>
<context>
    <name>TermsUpdateSheet</name>
    <message>
        <source>Điều khoản đã được cập nhật</source>
        <translation>The terms have been updated</translation>
    </message>
    <message>
        <source>Velmora đã cập nhật Điều khoản sử dụng và Chính sách quyền riêng tư. Với tài khoản hiện có, phiên bản mới áp dụng từ ngày 17/12/2026.</source>
        <translation>Velmora has updated its Terms of Use and Privacy Policy. For existing accounts the new version applies from 17/12/2026.</translation>
    </message>
    <message>
        <source>Điều khoản sử dụng</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Ảnh và dữ liệu của khách bạn đưa lên Nimbra (kể cả tìm ảnh bằng selfie): bạn quyết định và xin sự đồng ý của người trong ảnh; Velmora chỉ lưu và xoá theo lệnh của bạn.</source>
        <translation>Your clients&apos; photos and data that you put on Nimbra (selfie search included): you decide and ask the consent of the people in them; Velmora only stores and deletes them on your instruction.</translation>
    </message>
    <message>
        <source>Thêm cách gửi góp ý, khiếu nại và thời hạn trả lời. Tài khoản dành cho người từ 16 tuổi.</source>
        <translation>New ways to send feedback and complaints, with reply times. Accounts are for people aged 16 and over.</translation>
    </message>
    <message>
        <source>Chính sách quyền riêng tư</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Email giới thiệu tính năng và ưu đãi chỉ gửi khi bạn bật trong Tài khoản &amp; dịch vụ.</source>
        <translation>E-mail about features and offers is only sent when you turn it on in Account &amp; Services.</translation>
    </message>
    <message>
        <source>Dữ liệu của bạn được xử lý qua các dịch vụ bên ngoài: nhà cung cấp lưu trữ web, Apple, Google, dịch vụ gửi email và một số dịch vụ khác; dữ liệu có thể được lưu ngoài Việt Nam.</source>
        <translation>Your data is processed through outside services: a web hosting provider, Apple, Google, an e-mail delivery service and a few others; data may be stored outside Viet Nam.</translation>
    </message>
    <message>
        <source>Quyền của bạn: xem, tải về, sửa, xoá dữ liệu, rút lại đồng ý, khiếu nại.</source>
        <translation>Your rights: view, download, correct and delete your data, withdraw consent, complain.</translation>
    </message>
    <message>
        <source>Cách Velmora xử lý ảnh không thay đổi: ảnh vẫn chỉnh trên máy của bạn, không dùng để huấn luyện AI, không bán hay chia sẻ.</source>
        <translation>How Velmora handles photos has not changed: they are still edited on your computer, never used to train AI, never sold or shared.</translation>
    </message>
    <message>
        <source>Không đồng ý? Bạn có thể ngừng dùng và xoá tài khoản trong Tài khoản &amp; dịch vụ › Xoá tài khoản và toàn bộ dữ liệu.</source>
        <translation>Do not agree? You can stop using Velmora and delete your account in Account &amp; Services › Delete account and all data.</translation>
    </message>
    <message>
        <source>Nhận email về tính năng mới và ưu đãi của Velmora (không bắt buộc, huỷ bất cứ lúc nào).</source>
        <translation>Receive e-mail about new Velmora features and offers (optional, cancel any time).</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>Kéo xuống cuối để đồng ý</source>
        <translation>Scroll to the end to agree</translation>
    </message>
</context>
<context>
    <name>UILevelChooser</name>
    <message>
        <source>Chào mừng đến với Velmora</source>
        <translation>Welcome to Velmora</translation>
    </message>
    <message>
        <source>Trước khi bắt đầu, vui lòng đọc và đồng ý với điều khoản bên dưới.</source>
        <translation>Before you start, please read and agree to the terms below.</translation>
    </message>
    <message>
        <source>Tôi đồng ý với </source>
        <translation>I agree to the </translation>
    </message>
    <message>
        <source>Điều khoản sử dụng</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source> và </source>
        <translation> and the </translation>
    </message>
    <message>
        <source>Chính sách quyền riêng tư</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>, gồm việc app tự gửi báo cáo lỗi và thống kê sử dụng ẩn danh (không ảnh, không tài khoản).</source>
        <translation>, including the app sending error reports and anonymous usage statistics by itself (no photos, no account).</translation>
    </message>
    <message>
        <source>Nhận email về tính năng mới và ưu đãi của Velmora (không bắt buộc, huỷ bất cứ lúc nào).</source>
        <translation>Receive e-mail about new Velmora features and offers (optional, cancel any time).</translation>
    </message>
    <message>
        <source>Bắt đầu</source>
        <translation>Get Started</translation>
    </message>
</context>
<context>
    <name>UILevelToggle</name>
    <message>
        <source>Đơn giản</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Giao diện chuyên nghiệp</source>
        <translation>Professional interface</translation>
    </message>
    <message>
        <source>Chuyên nghiệp</source>
        <translation>Professional</translation>
    </message>
</context>
<context>
    <name>WarmUpBadge</name>
    <message>
        <source>Nạp mô hình AI và bộ xử lý ảnh. Lần đầu sau khi cài hoặc cập nhật có thể mất khoảng 20 giây; ảnh mở trong lúc này sẽ chậm hơn một chút.</source>
        <translation>Loading the AI models and the image engine. The first time after installing or updating it can take about 20 seconds; photos opened meanwhile are a little slower.</translation>
    </message>
</context>
<context>
    <name>WarmUpView</name>
    <message>
        <source>Đang thiết lập cho lần đầu sử dụng</source>
        <translation>Setting up for first use</translation>
    </message>
    <message>
        <source>Tối ưu các mô hình AI cho máy này — chỉ ở lần đầu sau khi cài hoặc cập nhật.
App mở ngay sau ít giây, phần còn lại chạy ngầm.</source>
        <translation>Optimising the AI models for this computer — only the first time after installing or updating.
The app opens in a few seconds; the rest runs in the background.</translation>
    </message>
</context>
<context>
    <name>WebSignInSheet</name>
    <message>
        <source>Đã đăng nhập trên web</source>
        <translation>Signed in on the web</translation>
    </message>
    <message>
        <source>Đăng nhập trên máy tính</source>
        <translation>Sign in on a computer</translation>
    </message>
    <message>
        <source>Mở </source>
        <translation>Open </translation>
    </message>
    <message>
        <source> hoặc </source>
        <translation> or </translation>
    </message>
    <message>
        <source> trên máy tính</source>
        <translation> on the computer</translation>
    </message>
    <message>
        <source>Trang web hiện mã QR và mã chữ</source>
        <translation>The web page shows a QR code and a text code</translation>
    </message>
    <message>
        <source>Quét mã QR bằng nút dưới đây (hoặc nhập mã)</source>
        <translation>Scan the QR code with the button below (or type the code)</translation>
    </message>
    <message>
        <source>Xác nhận</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
