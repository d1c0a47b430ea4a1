<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
<context>
    <name>AISkinControl</name>
    <message>
        <source>AI xoá mụn, đều màu và dodge &amp; burn như thợ retouch; giữ khối mặt và lỗ chân lông thật của ảnh.</source>
        <translation>AI removes blemishes, evens out skin tone and dodges &amp; burns like a retoucher, keeping the face&apos;s shape and real pores.</translation>
    </message>
    <message>
        <source>Đang làm mịn da bằng AI…</source>
        <translation>Smoothing skin with AI…</translation>
    </message>
    <message>
        <source>Mịn da AI</source>
        <translation>AI Skin Smoothing</translation>
    </message>
</context>
<context>
    <name>AISkyToggle</name>
    <message>
        <source>AI vẽ kiểu trời đã chọn khớp phối cảnh và ánh sáng của ảnh, viền mái nhà, lá cây giữ nguyên.</source>
        <translation>AI paints the chosen sky to match the photo&apos;s perspective and light; rooflines and leaves stay intact.</translation>
    </message>
    <message>
        <source>Đang vẽ trời bằng AI…</source>
        <translation>Painting the sky with AI…</translation>
    </message>
    <message>
        <source>Trời AI</source>
        <translation>AI Sky</translation>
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
    <name>AccountSheetBody</name>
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
    <name>AddPhotosCell</name>
    <message>
        <source>Thêm ảnh</source>
        <translation>Add Photos</translation>
    </message>
</context>
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh khi chưa có “%1”</source>
        <translation>Hold to see the photo without “%1”</translation>
    </message>
    <message>
        <source>Không dùng preset: đưa ảnh về như trước khi áp preset</source>
        <translation>No preset: return the photo to how it was before the preset</translation>
    </message>
    <message>
        <source>Preset: áp, lưu, chia sẻ</source>
        <translation>Presets: apply, save, share</translation>
    </message>
    <message>
        <source>Làm mịn nếp nhăn trên quần áo của người trong ảnh, giữ đường may và hoạ tiết.</source>
        <translation>Smooths wrinkles in the clothes of the people in the photo, keeping seams and patterns.</translation>
    </message>
    <message>
        <source>Bảng của mục này</source>
        <translation>This module&apos;s panel</translation>
    </message>
</context>
<context>
    <name>AfButton</name>
    <message>
        <source>Lấy nét</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>AlbumsOverview</name>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Đang chụp</source>
        <translation>Shooting</translation>
    </message>
</context>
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
        <source>Trợ giúp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hướng dẫn bắt đầu</source>
        <translation>Getting Started</translation>
    </message>
    <message>
        <source>Xuất &amp;&amp; tải lên…</source>
        <translation>Export &amp;&amp; Upload…</translation>
    </message>
    <message>
        <source>Cài đặt…</source>
        <translation>Settings…</translation>
    </message>
</context>
<context>
    <name>AreaButtons</name>
    <message numerus="yes">
        <source>%n vùng</source>
        <translation>
            <numerusform>%n area</numerusform>
            <numerusform>%n areas</numerusform>
        </translation>
    </message>
    <message>
        <source>Thêm vùng</source>
        <translation>Add Area</translation>
    </message>
    <message>
        <source>Xoá vùng</source>
        <translation>Remove Area</translation>
    </message>
    <message>
        <source>Xoá hết</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>BackgroundPanel</name>
    <message>
        <source>Không — giữ phông gốc</source>
        <translation>None — keep the original background</translation>
    </message>
    <message>
        <source>Xanh dương / trắng: dùng cho ảnh thẻ</source>
        <translation>Blue / white: for ID photos</translation>
    </message>
    <message>
        <source>Chọn ảnh…</source>
        <translation>Choose Image…</translation>
    </message>
    <message>
        <source>Xuất PNG/HEIC/TIFF để giữ nền trong suốt (JPEG sẽ thành nền trắng).</source>
        <translation>Export as PNG/HEIC/TIFF to keep the background transparent (JPEG turns it white).</translation>
    </message>
    <message>
        <source>Không tìm thấy người trong ảnh để tách nền.</source>
        <translation>No person found in the photo to separate from the background.</translation>
    </message>
    <message>
        <source>Làm mịn phông nền studio, giữ chuyển sắc ánh sáng.</source>
        <translation>Smooths the studio backdrop, keeping its light falloff.</translation>
    </message>
</context>
<context>
    <name>BasicPanel</name>
    <message>
        <source>Tự động sáng &amp; màu</source>
        <translation>Auto Light &amp; Colour</translation>
    </message>
    <message>
        <source>Chỉnh phơi sáng và cân bằng trắng của các ảnh đang chọn để màu da (hoặc màu ảnh, nếu không có người) giống ảnh đang mở</source>
        <translation>Adjusts the exposure and white balance of the selected photos so their skin tones (or overall colour, when there are no people) match the open photo</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bấm vào vùng trắng / xám trên ảnh…</source>
        <translation>Click a white or grey area in the photo…</translation>
    </message>
    <message>
        <source>Chọn điểm trắng</source>
        <translation>Pick White Point</translation>
    </message>
    <message>
        <source>Bấm vào chỗ đáng lẽ là trắng hoặc xám (áo trắng, phông xám): ảnh được cân lại màu theo chỗ đó</source>
        <translation>Click something that should be white or grey (a white shirt, a grey backdrop): the photo&apos;s colour is balanced on that spot</translation>
    </message>
    <message>
        <source>Sắc độ</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Bão hòa</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Độ sáng</source>
        <translation>Luminance</translation>
    </message>
</context>
<context>
    <name>BeautyEyesSection</name>
    <message>
        <source>Loại bỏ mắt đỏ</source>
        <translation>Remove red-eye</translation>
    </message>
</context>
<context>
    <name>BeautyGroupsCard</name>
    <message>
        <source>Người trong ảnh</source>
        <translation>People in the photo</translation>
    </message>
    <message numerus="yes">
        <source>%n mặt</source>
        <translation>
            <numerusform>%n face</numerusform>
            <numerusform>%n faces</numerusform>
        </translation>
    </message>
    <message>
        <source>Toàn thân</source>
        <translation>Full body</translation>
    </message>
    <message>
        <source>Bán thân</source>
        <translation>Half body</translation>
    </message>
    <message>
        <source>Đã tách người</source>
        <translation>Person separated</translation>
    </message>
    <message>
        <source>Chưa tách được người</source>
        <translation>Person not separated</translation>
    </message>
    <message>
        <source>Thanh trượt tổng · %1</source>
        <translation>Master slider · %1</translation>
    </message>
    <message>
        <source>Mức làm đẹp cho nhóm %1. Bấm vào một khuôn mặt (ở trên hoặc trên ảnh) để chỉnh riêng người đó.</source>
        <translation>Retouch strength for the %1 group. Click a face (above or in the photo) to adjust that person alone.</translation>
    </message>
    <message>
        <source>Chi tiết nhóm %1</source>
        <translation>%1 group details</translation>
    </message>
    <message>
        <source>Mặc định nhóm %1</source>
        <translation>%1 Group Defaults</translation>
    </message>
    <message>
        <source>Mức làm đẹp cho mọi người trong ảnh. Chọn một nhóm để chỉnh riêng nhóm đó, hoặc bấm vào một khuôn mặt để chỉnh riêng người đó.</source>
        <translation>Retouch strength for everyone in the photo. Choose a group to adjust that group alone, or click a face to adjust that person alone.</translation>
    </message>
    <message>
        <source>Mặt chưa xác định</source>
        <translation>Unidentified face</translation>
    </message>
</context>
<context>
    <name>BeautyPanel</name>
    <message>
        <source>Nâng cao · chi tiết từng phần</source>
        <translation>Advanced · each part in detail</translation>
    </message>
</context>
<context>
    <name>BeautySkinSections</name>
    <message>
        <source>Chọn tông màu da</source>
        <translation>Choose a skin tone</translation>
    </message>
</context>
<context>
    <name>BeforeAfterArt</name>
    <message>
        <source>Trước</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Sau</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>BeforeAfterToggle</name>
    <message>
        <source>Trước</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Sau</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>BeforeButton</name>
    <message>
        <source>ĐANG XEM ẢNH GỐC</source>
        <translation>SHOWING ORIGINAL</translation>
    </message>
    <message>
        <source>TRƯỚC</source>
        <translation>BEFORE</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh gốc</source>
        <translation>Hold to see the original</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh gốc, thả ra để quay lại ảnh đã chỉnh (hoặc giữ phím %1 / %2)</source>
        <translation>Hold to see the original, release to return to the edit (or hold %1 / %2)</translation>
    </message>
</context>
<context>
    <name>BodyAutoSection</name>
    <message>
        <source>Bấm để chỉnh riêng người này</source>
        <translation>Click to adjust this person alone</translation>
    </message>
</context>
<context>
    <name>BodyPanel</name>
    <message>
        <source>Tự động</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Thủ công</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Đang phóng to: giữ %1 rồi kéo để di chuyển ảnh.</source>
        <translation>Zoomed in: hold %1 and drag to move around the photo.</translation>
    </message>
</context>
<context>
    <name>CableGuideContent</name>
    <message>
        <source>Nối dây</source>
        <translation>The cable</translation>
    </message>
    <message>
        <source>Cài đặt trên máy ảnh</source>
        <translation>Settings on the camera</translation>
    </message>
    <message>
        <source>Chọn hãng máy ảnh của bạn.</source>
        <translation>Choose your camera&apos;s maker.</translation>
    </message>
    <message>
        <source>Hãng khác: tìm trong menu USB của máy chế độ PC, Tether hoặc PTP. Chỉ lấy ảnh mới chụp, ảnh cũ trên thẻ được giữ nguyên.</source>
        <translation>Other makers: look in the camera&apos;s USB menu for a PC, Tether or PTP mode. Only new shots are taken; the photos already on the card stay as they are.</translation>
    </message>
</context>
<context>
    <name>CameraBanner</name>
    <message>
        <source>đã nối</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CameraChip</name>
    <message>
        <source>Máy ảnh</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Chưa cắm máy</source>
        <translation>No camera</translation>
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
        <source>Đã kết nối %1</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <source>Chụp có dây: ảnh mới vào dự án “%1”</source>
        <translation>Tethering: new shots go to the project “%1”</translation>
    </message>
</context>
<context>
    <name>CameraInfoCard</name>
    <message>
        <source>Chụp (%1) — bấm nút chụp trên máy cũng được</source>
        <translation>Capture (%1) — the shutter button on the camera works too</translation>
    </message>
    <message>
        <source>Ngắt kết nối</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Tự nhập ảnh</source>
        <translation>Auto-import</translation>
    </message>
    <message>
        <source>Tự nhập ảnh · %1 đã chụp</source>
        <translation>Auto-import · %1 taken</translation>
    </message>
    <message>
        <source>Chụp</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Kết nối</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>CameraRemoteView</name>
    <message>
        <source>Nối máy ảnh</source>
        <translation>Connect a Camera</translation>
    </message>
</context>
<context>
    <name>CameraScreen</name>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Thu nhỏ hình</source>
        <translation>Shrink Picture</translation>
    </message>
    <message>
        <source>Thông số trên hình</source>
        <translation>Settings over the picture</translation>
    </message>
    <message>
        <source>Thông số ở viền đen</source>
        <translation>Settings in black bands</translation>
    </message>
</context>
<context>
    <name>CameraSettingsSection</name>
    <message>
        <source>Đọc lại thông số từ máy</source>
        <translation>Read the settings from the camera again</translation>
    </message>
    <message>
        <source>Máy Canon tự báo khi bạn xoay núm trên máy.</source>
        <translation>Canon cameras report by themselves when you turn a dial on the camera.</translation>
    </message>
    <message>
        <source>Tự cập nhật khi xoay núm trên máy</source>
        <translation>Update when a dial on the camera is turned</translation>
    </message>
</context>
<context>
    <name>CameraStatusRow</name>
    <message>
        <source>Kết nối</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>CanvasChrome</name>
    <message>
        <source>Hoàn tác</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Làm lại</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>CanvasPane</name>
    <message>
        <source>Bấm để chỉnh làm đẹp riêng người này</source>
        <translation>Click to retouch this person alone</translation>
    </message>
</context>
<context>
    <name>CloudStateIcon</name>
    <message>
        <source>Chưa tải lên</source>
        <translation>Not uploaded</translation>
    </message>
    <message>
        <source>Đang tải lên</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>Đã tải lên</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>Đã chỉnh lại — bản đã tải lên còn là bản cũ</source>
        <translation>Edited again — the uploaded copy is out of date</translation>
    </message>
</context>
<context>
    <name>CommunityBrowse</name>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>LUT do thợ chụp ảnh chia sẻ</source>
        <translation>LUTs shared by photographers</translation>
    </message>
    <message>
        <source>Preset do thợ chụp ảnh chia sẻ</source>
        <translation>Presets shared by photographers</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>Chia sẻ LUT</source>
        <translation>Share LUT</translation>
    </message>
    <message>
        <source>Chia sẻ preset</source>
        <translation>Share Preset</translation>
    </message>
    <message>
        <source>Tìm theo tên hoặc thẻ: cưới, studio…</source>
        <translation>Search by name or tag: wedding, studio…</translation>
    </message>
    <message>
        <source>Mới nhất</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Phổ biến</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Của tôi</source>
        <translation>Mine</translation>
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
        <source>Thử lại</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Chia sẻ LUT đầu tiên</source>
        <translation>Share the First LUT</translation>
    </message>
    <message>
        <source>Chia sẻ preset đầu tiên</source>
        <translation>Share the First Preset</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CommunityCard</name>
    <message>
        <source>Đã ẩn</source>
        <translation>Hidden</translation>
    </message>
</context>
<context>
    <name>CommunityDetailView</name>
    <message>
        <source>Đang bị ẩn khỏi kho cộng đồng (bị báo cáo hoặc quản trị viên ẩn)</source>
        <translation>Hidden from the community store (reported, or hidden by an administrator)</translation>
    </message>
    <message>
        <source>Thử lại</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Lưu vào LUT của tôi</source>
        <translation>Save to My LUTs</translation>
    </message>
    <message>
        <source>Lưu vào preset của tôi</source>
        <translation>Save to My Presets</translation>
    </message>
    <message>
        <source>Xoá khỏi cộng đồng</source>
        <translation>Remove from Community</translation>
    </message>
    <message>
        <source>Báo cáo preset này?</source>
        <translation>Report this preset?</translation>
    </message>
    <message>
        <source>Nội dung không phù hợp</source>
        <translation>Inappropriate content</translation>
    </message>
    <message>
        <source>Spam / không phải preset</source>
        <translation>Spam / not a preset</translation>
    </message>
    <message>
        <source>Vi phạm bản quyền / quyền riêng tư</source>
        <translation>Copyright or privacy violation</translation>
    </message>
    <message>
        <source>Báo cáo</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>CommunityFormHeader</name>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
</context>
<context>
    <name>CommunityLUTShareFormView</name>
    <message>
        <source>Chia sẻ LUT</source>
        <translation>Share LUT</translation>
    </message>
    <message>
        <source>File .cube được tải lên (tối đa khoảng 33 điểm). Người tải về có ngay trong LUT màu › Đã tải về.</source>
        <translation>The .cube file is uploaded (up to about 33 points). People who download it find it at once in Colour LUT › Downloaded.</translation>
    </message>
    <message>
        <source>Ảnh đang chọn chưa chỉnh và sau khi áp LUT (tối đa 2048 px). Chỉ bật khi bạn được phép chia sẻ ảnh này.</source>
        <translation>The selected photo unedited and with the LUT applied (up to 2048 px). Only turn this on if you may share this photo.</translation>
    </message>
    <message>
        <source>LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>Chọn LUT…</source>
        <translation>Choose a LUT…</translation>
    </message>
    <message>
        <source>Chưa có LUT nào của bạn. Nhập file .cube ở LUT màu › Đã nhập rồi chia sẻ.</source>
        <translation>You have no LUTs of your own yet. Import a .cube file in Colour LUT › Imported, then share it.</translation>
    </message>
    <message>
        <source>Tên LUT</source>
        <translation>LUT name</translation>
    </message>
    <message>
        <source>Ví dụ: Film ấm Kodak</source>
        <translation>For example: Warm Kodak film</translation>
    </message>
    <message>
        <source>Mô tả (không bắt buộc)</source>
        <translation>Description (optional)</translation>
    </message>
    <message>
        <source>Thẻ, cách nhau bằng dấu phẩy</source>
        <translation>Tags, separated by commas</translation>
    </message>
    <message>
        <source>film, ấm, cưới</source>
        <translation>film, warm, wedding</translation>
    </message>
    <message>
        <source>Đăng nhập để chia sẻ</source>
        <translation>Sign In to Share</translation>
    </message>
    <message>
        <source>Đang chia sẻ…</source>
        <translation>Sharing…</translation>
    </message>
    <message>
        <source>Chia sẻ lên cộng đồng</source>
        <translation>Share with the Community</translation>
    </message>
</context>
<context>
    <name>CommunityShareFormView</name>
    <message>
        <source>Chia sẻ preset</source>
        <translation>Share Preset</translation>
    </message>
    <message>
        <source>Chỉ thông số chỉnh sửa được tải lên, không có file ảnh gốc. LUT đang dùng được gửi kèm. Vị trí khuôn mặt đã gắn và ảnh nền riêng được loại bỏ.</source>
        <translation>Only the edit settings are uploaded, not the original photo. The LUT in use goes along. Tagged face positions and your own background image are removed.</translation>
    </message>
    <message>
        <source>Ảnh đang chọn trước và sau khi áp preset (tối đa 2048 px), để người xem so sánh trước khi tải. Chỉ bật khi bạn được phép chia sẻ ảnh này.</source>
        <translation>The selected photo before and after the preset (up to 2048 px), so viewers can compare before downloading. Only turn this on if you may share this photo.</translation>
    </message>
    <message>
        <source>Nguồn</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tên preset</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>Ví dụ: Cưới Hàn Quốc da trong</source>
        <translation>For example: Korean wedding, clear skin</translation>
    </message>
    <message>
        <source>Mô tả (không bắt buộc)</source>
        <translation>Description (optional)</translation>
    </message>
    <message>
        <source>Thẻ, cách nhau bằng dấu phẩy</source>
        <translation>Tags, separated by commas</translation>
    </message>
    <message>
        <source>cưới, studio, da sáng</source>
        <translation>wedding, studio, bright skin</translation>
    </message>
    <message>
        <source>Đăng nhập để chia sẻ</source>
        <translation>Sign In to Share</translation>
    </message>
    <message>
        <source>Đang chia sẻ…</source>
        <translation>Sharing…</translation>
    </message>
    <message>
        <source>Chia sẻ lên cộng đồng</source>
        <translation>Share with the Community</translation>
    </message>
</context>
<context>
    <name>CommunitySheet</name>
    <message>
        <source>Preset đã lưu trên máy của người khác vẫn giữ nguyên.</source>
        <translation>Presets already saved on other people’s computers stay as they are.</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CommunityStrip</name>
    <message>
        <source>LUT cộng đồng</source>
        <translation>Community LUTs</translation>
    </message>
    <message>
        <source>Preset cộng đồng</source>
        <translation>Community Presets</translation>
    </message>
    <message>
        <source>Xem tất cả</source>
        <translation>See All</translation>
    </message>
</context>
<context>
    <name>CompactEditView</name>
    <message>
        <source>Thư viện</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Xuất</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Chọn một ảnh để chỉnh</source>
        <translation>Choose a photo to edit</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Làm đẹp</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa sang ảnh khác</source>
        <translation>Sync Edits to Other Photos</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa…</source>
        <translation>Copy Edits…</translation>
    </message>
    <message>
        <source>Dán chỉnh sửa</source>
        <translation>Paste Edits</translation>
    </message>
    <message>
        <source>So sánh</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Chỉ ảnh sau</source>
        <translation>After Only</translation>
    </message>
    <message>
        <source>Kéo trượt trước/sau</source>
        <translation>Before/After Slider</translation>
    </message>
    <message>
        <source>Cạnh nhau</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Dải ảnh</source>
        <translation>Filmstrip</translation>
    </message>
    <message>
        <source>Lưu thành preset…</source>
        <translation>Save as Preset…</translation>
    </message>
    <message>
        <source>Đặt lại mọi chỉnh sửa</source>
        <translation>Reset All Edits</translation>
    </message>
    <message>
        <source>Bỏ chỉnh sửa</source>
        <translation>Discard Edits</translation>
    </message>
</context>
<context>
    <name>CompactHome</name>
    <message>
        <source>Trang chủ</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Dự án</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Nimbra</source>
        <translation>Nimbra</translation>
    </message>
    <message>
        <source>Tôi</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Kết nối máy ảnh</source>
        <translation>Connect a camera</translation>
    </message>
    <message>
        <source>Phiên chụp gần đây</source>
        <translation>Recent sessions</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CompactLayout</name>
    <message>
        <source>Trang chính</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Thư viện</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Xuất</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ConnectCard</name>
    <message>
        <source>Nối máy ảnh</source>
        <translation>Connect a Camera</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cắm cáp USB vào máy ảnh — hình hiện ngay.</source>
        <translation>Plug a USB cable into the camera — the picture shows at once.</translation>
    </message>
</context>
<context>
    <name>CopySettingsSheet</name>
    <message>
        <source>Đồng bộ</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa</source>
        <translation>Copy Edits</translation>
    </message>
    <message>
        <source>Sao chép gì</source>
        <translation>What to copy</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Mọi chỉnh sửa của ảnh</source>
        <translation>Every edit of the photo</translation>
    </message>
    <message>
        <source>Sau đó chọn ảnh rồi bấm %1 để dán. Nhóm người đã gán cho từng khuôn mặt luôn giữ theo ảnh đích.</source>
        <translation>Then select photos and press %1 to paste. The person groups assigned to each face always stay as they are in the target photos.</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sao chép</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Đồng bộ:</source>
        <translation>Sync:</translation>
    </message>
    <message>
        <source>Giữ %1 rồi bấm một ảnh để chọn cả dải từ ảnh vừa bấm tới ảnh đó.</source>
        <translation>Hold %1 and click a photo to select the whole range from the last photo you clicked.</translation>
    </message>
    <message>
        <source>Chọn tất cả</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Chọn ảnh chưa chỉnh (%1)</source>
        <translation>Select Unedited (%1)</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Kéo các góc hoặc kéo khung trên ảnh để chọn vùng cắt.</source>
        <translation>Drag the corners or the frame on the photo to set the crop.</translation>
    </message>
    <message>
        <source>Xoay trái</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Xoay ảnh 90° ngược chiều kim đồng hồ (%1)</source>
        <translation>Rotate 90° counter-clockwise (%1)</translation>
    </message>
    <message>
        <source>Xoay phải</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Xoay ảnh 90° theo chiều kim đồng hồ (%1)</source>
        <translation>Rotate 90° clockwise (%1)</translation>
    </message>
    <message>
        <source>Lật ngang</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>Lật dọc</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>Khi xoay, ảnh tự phóng vừa đủ để không lộ góc trống (tắt “Giới hạn cắt” ở mục Biến đổi để thấy cả ảnh).</source>
        <translation>When rotating, the photo zooms in just enough to hide empty corners (turn off “Constrain crop” under Transform to see the whole photo).</translation>
    </message>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Giới hạn cắt (không lộ khoảng trống)</source>
        <translation>Constrain crop (no empty areas)</translation>
    </message>
    <message>
        <source>Dọc / Ngang: dựng thẳng phối cảnh. Tỉ lệ: + kéo ngang, − kéo dọc (cao, thon hơn). Bỏ giới hạn cắt: phần trống hiện màu trắng.</source>
        <translation>Vertical / Horizontal: straighten the perspective. Aspect: + stretches sideways, − stretches upwards (taller, slimmer). Without the crop constraint, empty areas show white.</translation>
    </message>
    <message>
        <source>Bỏ cắt, xoay &amp; biến đổi</source>
        <translation>Remove Crop, Rotation &amp; Transform</translation>
    </message>
    <message>
        <source>Tự do</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Gốc</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tự cân bằng</source>
        <translation>Auto Level</translation>
    </message>
    <message>
        <source>Xoay cho đường chân trời nằm ngang</source>
        <translation>Turn the photo so that the horizon is level</translation>
    </message>
    <message>
        <source>Đang tìm đường chân trời…</source>
        <translation>Looking for the horizon…</translation>
    </message>
    <message>
        <source>Không tìm thấy đường chân trời trong ảnh.</source>
        <translation>No horizon found in the photo.</translation>
    </message>
    <message>
        <source>Đã cân bằng: %1°</source>
        <translation>Levelled: %1°</translation>
    </message>
</context>
<context>
    <name>CurveBar</name>
    <message>
        <source>Chạm đường cong để thêm điểm · kéo để chỉnh · chạm đúp điểm để xoá</source>
        <translation>Tap the curve to add a point · drag to adjust · double-tap a point to remove it</translation>
    </message>
    <message>
        <source>Mẫu đường cong</source>
        <translation>Curve presets</translation>
    </message>
</context>
<context>
    <name>CurvesSection</name>
    <message>
        <source>Mẫu đường cong</source>
        <translation>Curve presets</translation>
    </message>
    <message>
        <source>Đặt lại kênh này</source>
        <translation>Reset This Channel</translation>
    </message>
    <message>
        <source>Nhấp lên đường cong để thêm điểm · kéo ra ngoài khung để xóa</source>
        <translation>Click the curve to add a point · drag it out of the box to remove it</translation>
    </message>
</context>
<context>
    <name>DestinationsStep</name>
    <message>
        <source>Album &amp; mã QR cho khách</source>
        <translation>Album &amp; QR code for the guests</translation>
    </message>
    <message>
        <source>Khách có ảnh ngay trong buổi tiệc</source>
        <translation>Guests get their photos during the party</translation>
    </message>
    <message>
        <source>Đăng nhập tài khoản Velmora để dùng</source>
        <translation>Sign in to your Velmora account to use this</translation>
    </message>
    <message>
        <source>Tên phiên (in trên thẻ QR)</source>
        <translation>Session name (printed on the QR card)</translation>
    </message>
    <message>
        <source>Ví dụ: Cưới %1</source>
        <translation>For example: Wedding of %1</translation>
    </message>
    <message>
        <source>Lưu lên Google Drive</source>
        <translation>Save to Google Drive</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSection</name>
    <message>
        <source>Cách chụp</source>
        <translation>Capture method</translation>
    </message>
    <message>
        <source>Đọc thông tin máy</source>
        <translation>Read Camera Info</translation>
    </message>
    <message>
        <source>Dò thuộc tính</source>
        <translation>Probe Properties</translation>
    </message>
    <message>
        <source>Thử toàn bộ mã thuộc tính Panasonic và ghi vào nhật ký</source>
        <translation>Try every Panasonic property code and write the results to the log</translation>
    </message>
    <message>
        <source>Tham số</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Gửi lệnh PTP</source>
        <translation>Send PTP Command</translation>
    </message>
    <message>
        <source>Lệnh %1 có thể xoá ảnh hoặc đặt lại máy ảnh. Vẫn gửi?</source>
        <translation>The command %1 can delete photos or reset the camera. Send it anyway?</translation>
    </message>
    <message>
        <source>Vẫn gửi</source>
        <translation>Send Anyway</translation>
    </message>
    <message>
        <source>Huỷ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ẩn nhật ký</source>
        <translation>Hide Log</translation>
    </message>
    <message>
        <source>Xem nhật ký (%1)</source>
        <translation>Show Log (%1)</translation>
    </message>
    <message>
        <source>Sao chép</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Hoàn tác (%1)</source>
        <translation>Undo (%1)</translation>
    </message>
    <message>
        <source>Làm lại (%1)</source>
        <translation>Redo (%1)</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa… (%1) — chọn sao chép phần nào</source>
        <translation>Copy Edits… (%1) — choose which parts to copy</translation>
    </message>
    <message>
        <source>Dán chỉnh sửa đã sao chép vào ảnh đang chọn (%1)</source>
        <translation>Paste the copied edits onto the selected photos (%1)</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message>
        <source>Xuất ảnh (%1)</source>
        <translation>Export Photos (%1)</translation>
    </message>
</context>
<context>
    <name>EditWorkspaceCentre</name>
    <message>
        <source>Lịch sử</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Lịch sử chỉnh sửa và snapshot</source>
        <translation>Edit history and snapshots</translation>
    </message>
    <message>
        <source>Khung ảnh</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Dải ảnh</source>
        <translation>Filmstrip</translation>
    </message>
</context>
<context>
    <name>ExportSheet</name>
    <message>
        <source>{name} tên gốc · {n} số thứ tự — ví dụ: %1</source>
        <translation>{name} original name · {n} sequence number — for example: %1</translation>
    </message>
    <message>
        <source>Xuất (%1)</source>
        <translation>Export (%1)</translation>
    </message>
</context>
<context>
    <name>ExportTimingPicker</name>
    <message>
        <source>Ngay khi chụp</source>
        <translation>As soon as shot</translation>
    </message>
    <message>
        <source>Mỗi tấm tự chỉnh, tự xuất và gửi đi luôn.</source>
        <translation>Each shot is edited, exported and sent at once.</translation>
    </message>
    <message>
        <source>Điện thoại chậm hoặc nóng máy: nên chọn Sau buổi chụp</source>
        <translation>Slow or hot device: choose After the shoot</translation>
    </message>
    <message>
        <source>Sau buổi chụp</source>
        <translation>After the shoot</translation>
    </message>
    <message>
        <source>Máy chỉ nhận ảnh và chỉnh, chụp mượt. Chụp xong chọn ảnh rồi Xuất.</source>
        <translation>The app only receives and edits photos, so shooting stays smooth. After the shoot, pick photos, then Export.</translation>
    </message>
</context>
<context>
    <name>FPSLabel</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>FaceGroupRow</name>
    <message>
        <source>Người này có mức làm đẹp riêng</source>
        <translation>This person has their own retouch settings</translation>
    </message>
    <message>
        <source>Bấm để chỉnh riêng người này (hoặc bấm vào mặt họ trên ảnh)</source>
        <translation>Click to adjust this person alone (or click their face in the photo)</translation>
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
    <message>
        <source>Không có thư mục này</source>
        <translation>There is no such folder</translation>
    </message>
</context>
<context>
    <name>FilmstripView</name>
    <message numerus="yes">
        <source>%n ảnh · %1 chọn</source>
        <translation>
            <numerusform>%n photo · %1 selected</numerusform>
            <numerusform>%n photos · %1 selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Lọc ảnh</source>
        <translation>Filter photos</translation>
    </message>
    <message>
        <source>· %1 đã chọn</source>
        <translation>· %1 selected</translation>
    </message>
    <message>
        <source>Bỏ lọc</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <source>Chọn tất cả</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message numerus="yes">
        <source>%n ảnh</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chọn</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ chọn nhiều ảnh</source>
        <translation>Deselect photos</translation>
    </message>
    <message>
        <source>Sắp xếp ảnh</source>
        <translation>Sort photos</translation>
    </message>
    <message>
        <source>Cỡ ảnh thu nhỏ</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>Tìm tên, từ khóa, máy…</source>
        <translation>Search names, keywords, cameras…</translation>
    </message>
    <message>
        <source>Lọc theo số sao</source>
        <translation>Filter by star rating</translation>
    </message>
    <message>
        <source>Lọc theo cờ chọn / loại</source>
        <translation>Filter by pick / reject flag</translation>
    </message>
    <message>
        <source>Lọc nhãn %1</source>
        <translation>Filter by the %1 label</translation>
    </message>
    <message>
        <source>Lọc theo trạng thái: đã chỉnh, đã xuất, ảnh mờ…</source>
        <translation>Filter by state: edited, exported, blurry…</translation>
    </message>
    <message>
        <source>Loại tất cả ảnh mờ</source>
        <translation>Reject All Blurry Photos</translation>
    </message>
    <message>
        <source>Bỏ lọc</source>
        <translation>Clear Filter</translation>
    </message>
</context>
<context>
    <name>FloatingHistogram</name>
    <message>
        <source>Biểu đồ</source>
        <translation>Histogram</translation>
    </message>
</context>
<context>
    <name>GridPage</name>
    <message>
        <source>Bỏ lọc</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <source>Nhập ảnh / thư mục…</source>
        <translation>Import Photos / Folder…</translation>
    </message>
</context>
<context>
    <name>HeightControls</name>
    <message>
        <source>Giữ khuôn mặt</source>
        <translation>Protect face</translation>
    </message>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>HeightOverlay</name>
    <message>
        <source>Phạm vi kéo giãn</source>
        <translation>Stretch range</translation>
    </message>
</context>
<context>
    <name>HistogramCard</name>
    <message>
        <source>Chưa có ảnh</source>
        <translation>No photo yet</translation>
    </message>
</context>
<context>
    <name>HistoryLine</name>
    <message>
        <source>hiện tại</source>
        <translation>current</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Chọn một ảnh</source>
        <translation>Select a photo</translation>
    </message>
    <message>
        <source>Chưa có chỉnh sửa nào trên ảnh này trong lần mở này.</source>
        <translation>No edits to this photo since it was opened.</translation>
    </message>
    <message>
        <source>Đặt lại về ảnh gốc</source>
        <translation>Reset to Original</translation>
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
        <source>Tạo dự án mới (%1)</source>
        <translation>New project (%1)</translation>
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
    <name>HomeView</name>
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
    <message>
        <source>Không có dự án khớp “%1”</source>
        <translation>No projects match “%1”</translation>
    </message>
    <message>
        <source>Chưa có dự án nào</source>
        <translation>No projects yet</translation>
    </message>
    <message>
        <source>Mỗi buổi chụp là một dự án: nhập ảnh hoặc chụp có dây vào dự án rồi chỉnh trong màn hình chỉnh sửa.</source>
        <translation>Each shoot is a project: import or tether photos into it, then edit them in the editor.</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Chọn ảnh để xem thông tin</source>
        <translation>Select a photo to see its info</translation>
    </message>
    <message>
        <source>Đánh giá</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Cờ</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Chọn (P)</source>
        <translation>Pick (P)</translation>
    </message>
    <message>
        <source>Loại (X)</source>
        <translation>Reject (X)</translation>
    </message>
    <message>
        <source>Nhãn màu</source>
        <translation>Colour label</translation>
    </message>
    <message>
        <source>Từ khóa (cách nhau dấu phẩy)</source>
        <translation>Keywords (comma-separated)</translation>
    </message>
    <message>
        <source>cưới, ngoại cảnh, KH Orvath</source>
        <translation>wedding, outdoor, client Orvath</translation>
    </message>
    <message>
        <source>Chưa có album.</source>
        <translation>Not in any album.</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>InspectorFooter</name>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Bỏ mọi chỉnh sửa của ảnh này (%1)</source>
        <translation>Remove every edit of this photo (%1)</translation>
    </message>
    <message>
        <source>Lưu preset</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Lưu chỉnh sửa của ảnh này thành preset</source>
        <translation>Save this photo&apos;s edits as a preset</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa của ảnh này: chọn đồng bộ gì và vào những ảnh nào</source>
        <translation>Sync this photo&apos;s edits: choose what to sync and to which photos</translation>
    </message>
    <message>
        <source>Tên preset</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LRSlider</name>
    <message>
        <source>Đang khoá hai bên — bấm để chỉnh riêng từng bên</source>
        <translation>Both sides locked — click to adjust each side separately</translation>
    </message>
    <message>
        <source>Khoá hai bên cùng mức</source>
        <translation>Lock both sides together</translation>
    </message>
</context>
<context>
    <name>LUTPanel</name>
    <message>
        <source>Nhập</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nhập LUT (.cube)…</source>
        <translation>Import LUT (.cube)…</translation>
    </message>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Tìm LUT do thợ chụp ảnh khác chia sẻ</source>
        <translation>Find LUTs shared by other photographers</translation>
    </message>
    <message>
        <source>Chia sẻ</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Không dùng LUT</source>
        <translation>No LUT</translation>
    </message>
    <message>
        <source>Chưa có LUT nào. Bấm “Nhập” ở trên để thêm file .cube.</source>
        <translation>No LUTs yet. Click “Import” above to add a .cube file.</translation>
    </message>
    <message>
        <source>Áp cho ảnh đang chọn</source>
        <translation>Apply to Selected Photos</translation>
    </message>
    <message>
        <source>Chia sẻ lên cộng đồng…</source>
        <translation>Share with the Community…</translation>
    </message>
    <message>
        <source>Xóa…</source>
        <translation>Delete…</translation>
    </message>
</context>
<context>
    <name>LabelDots</name>
    <message>
        <source>Đỏ</source>
        <translation>Red</translation>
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
        <source>Xanh dương</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Tím</source>
        <translation>Purple</translation>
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
    <name>LastShotButton</name>
    <message>
        <source>Xem ảnh vừa chụp</source>
        <translation>View the latest shot</translation>
    </message>
</context>
<context>
    <name>LensSection</name>
    <message>
        <source>Ảnh RAW: hệ thống đã tự sửa méo và tối góc theo dữ liệu ống kính trong file (nếu máy ảnh có ghi).</source>
        <translation>RAW photo: distortion and vignetting are already corrected from the lens data in the file (when the camera recorded it).</translation>
    </message>
</context>
<context>
    <name>LiquifyControls</name>
    <message numerus="yes">
        <source>%n nét</source>
        <translation>
            <numerusform>%n stroke</numerusform>
            <numerusform>%n strokes</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ nét cuối</source>
        <translation>Undo Last Stroke</translation>
    </message>
    <message>
        <source>Xoá hết</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>LiveToggle</name>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
</context>
<context>
    <name>LiveViewButton</name>
    <message>
        <source>Live view toàn màn hình</source>
        <translation>Full-Screen Live View</translation>
    </message>
    <message>
        <source>Xem, đổi thông số, chụp và quay từ máy ảnh</source>
        <translation>View, change settings, shoot and record from the camera</translation>
    </message>
</context>
<context>
    <name>LiveViewCard</name>
    <message>
        <source>Live view toàn màn hình</source>
        <translation>Full-Screen Live View</translation>
    </message>
    <message>
        <source>Xem khung hình của máy ảnh ngay trên app.</source>
        <translation>See the camera&apos;s frame right in the app.</translation>
    </message>
</context>
<context>
    <name>LocalPanel</name>
    <message>
        <source>Người: da mặt, da, tóc, mắt, môi, áo</source>
        <translation>People: face skin, skin, hair, eyes, lips, clothes</translation>
    </message>
    <message>
        <source>Mặt nạ (%1)</source>
        <translation>Masks (%1)</translation>
    </message>
    <message>
        <source>Hiện vùng chọn (tô đỏ)</source>
        <translation>Show selection (red overlay)</translation>
    </message>
    <message>
        <source>Hiện mặt nạ</source>
        <translation>Show Mask</translation>
    </message>
    <message>
        <source>Ẩn mặt nạ</source>
        <translation>Hide Mask</translation>
    </message>
    <message>
        <source>chưa chỉnh</source>
        <translation>no adjustments</translation>
    </message>
    <message>
        <source>Nhân đôi</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Bỏ đảo mặt nạ</source>
        <translation>Uninvert Mask</translation>
    </message>
    <message>
        <source>Đảo mặt nạ</source>
        <translation>Invert Mask</translation>
    </message>
    <message>
        <source>Xoá mặt nạ</source>
        <translation>Delete Mask</translation>
    </message>
    <message>
        <source>Bỏ thành phần này</source>
        <translation>Remove This Component</translation>
    </message>
    <message>
        <source>Người</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Chưa có mặt nạ nào. Chọn một loại ở trên để bắt đầu.</source>
        <translation>No masks yet. Choose a kind above to start.</translation>
    </message>
    <message>
        <source>Đảo mặt nạ (chỉnh phần còn lại)</source>
        <translation>Invert mask (adjust everything else)</translation>
    </message>
    <message>
        <source>Đặt lại các chỉnh</source>
        <translation>Reset Adjustments</translation>
    </message>
</context>
<context>
    <name>LookPanel</name>
    <message>
        <source>Thử lại</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>LutChips</name>
    <message>
        <source>Không</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
    <name>MaskCanvasOverlay</name>
    <message>
        <source>Bỏ màu này</source>
        <translation>Remove This Colour</translation>
    </message>
</context>
<context>
    <name>MaskComponentSettings</name>
    <message>
        <source>Tô</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Tự dò viền (Auto Mask)</source>
        <translation>Auto Mask (finds edges)</translation>
    </message>
    <message numerus="yes">
        <source>%n nét</source>
        <translation>
            <numerusform>%n stroke</numerusform>
            <numerusform>%n strokes</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ nét cuối</source>
        <translation>Undo Last Stroke</translation>
    </message>
    <message>
        <source>Xoá hết</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Đảo hướng</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Bấm vào ảnh để chọn màu. Giữ %1 khi bấm để thêm màu (tối đa 5).</source>
        <translation>Click the photo to pick a colour. Hold %1 while clicking to add colours (up to 5).</translation>
    </message>
    <message numerus="yes">
        <source>%n màu</source>
        <translation>
            <numerusform>%n colour</numerusform>
            <numerusform>%n colours</numerusform>
        </translation>
    </message>
    <message>
        <source>Chưa chọn màu</source>
        <translation>No colour picked</translation>
    </message>
    <message>
        <source>Bỏ màu đã chọn</source>
        <translation>Clear Picked Colours</translation>
    </message>
    <message>
        <source>AI tự tìm vùng này trên ảnh.</source>
        <translation>AI finds this area in the photo.</translation>
    </message>
    <message>
        <source>AI không tìm thấy vùng này trong ảnh.</source>
        <translation>AI found no such area in this photo.</translation>
    </message>
    <message>
        <source>Đảo thành phần này</source>
        <translation>Invert This Component</translation>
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
    <name>MonitorToolsPanel</name>
    <message>
        <source>Công cụ monitor</source>
        <translation>Monitor Tools</translation>
    </message>
    <message>
        <source>Về mặc định</source>
        <translation>Reset to Defaults</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Đo sáng &amp; màu</source>
        <translation>Exposure &amp; Colour</translation>
    </message>
    <message>
        <source>Biểu đồ</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>RGB parade</source>
        <translation>RGB parade</translation>
    </message>
    <message>
        <source>Vectorscope</source>
        <translation>Vectorscope</translation>
    </message>
    <message>
        <source>False color</source>
        <translation>False color</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Focus peaking</source>
        <translation>Focus peaking</translation>
    </message>
    <message>
        <source>Hình</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>3D LUT</source>
        <translation>3D LUT</translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>De-squeeze</source>
        <translation>De-squeeze</translation>
    </message>
    <message>
        <source>Bố cục</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Khung hình</source>
        <translation>Frame guide</translation>
    </message>
    <message>
        <source>Không</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Lưới 1/3</source>
        <translation>Rule-of-thirds grid</translation>
    </message>
    <message>
        <source>Dấu giữa</source>
        <translation>Centre mark</translation>
    </message>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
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
        <source>Tạo dự án mới (%1)</source>
        <translation>New project (%1)</translation>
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
        <source>Tên dự án (không dùng khi chọn đúng một thư mục)</source>
        <translation>Project name (not used when you choose exactly one folder)</translation>
    </message>
    <message>
        <source>Tự đặt theo ngày giờ</source>
        <translation>Named by date and time</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Để trống: “%1” → %2, “%3” → %4.</source>
        <translation>Left empty: “%1” → %2, “%3” → %4.</translation>
    </message>
    <message>
        <source>Chụp có dây: ảnh từ máy ảnh vào thẳng dự án, tên như bạn gõ hoặc theo ngày giờ.</source>
        <translation>Tethered shooting: photos go from the camera straight into the project, named as you type or by date and time.</translation>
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
    <name>NimbraPhotoBar</name>
    <message numerus="yes">
        <source>%n ảnh đã chọn</source>
        <translation>
            <numerusform>%n photo selected</numerusform>
            <numerusform>%n photos selected</numerusform>
        </translation>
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
    <name>NimbraTrashGroup</name>
    <message>
        <source>Khôi phục tất cả</source>
        <translation>Restore All</translation>
    </message>
</context>
<context>
    <name>NoSettingsText</name>
    <message>
        <source>Đang đọc thông số từ máy ảnh…</source>
        <translation>Reading the camera&apos;s settings…</translation>
    </message>
    <message>
        <source>Chưa nối máy ảnh.</source>
        <translation>No camera connected.</translation>
    </message>
</context>
<context>
    <name>OptionChip</name>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>OrientationButton</name>
    <message>
        <source>Hướng hình</source>
        <translation>Picture orientation</translation>
    </message>
</context>
<context>
    <name>PersonControls</name>
    <message>
        <source>Thanh trượt tổng · người %1</source>
        <translation>Master slider · person %1</translation>
    </message>
    <message>
        <source>Người này có mức làm đẹp riêng (không theo nhóm %1).</source>
        <translation>This person has their own retouch settings (not following the %1 group).</translation>
    </message>
    <message>
        <source>Đang theo mức của nhóm %1 — kéo để chỉnh riêng người này.</source>
        <translation>Following the %1 group — drag to adjust this person alone.</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Theo nhóm %1</source>
        <translation>Follow the %1 Group</translation>
    </message>
</context>
<context>
    <name>PhoneEdit</name>
    <message>
        <source>Lưu preset</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Đổi tên preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Đổi tên</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Bỏ chỉnh sửa trong “%1”?</source>
        <translation>Discard the edits in “%1”?</translation>
    </message>
</context>
<context>
    <name>PhoneFeed</name>
    <message>
        <source>Chụp là xong, cả trăm tấm cũng xong.</source>
        <translation>Shoot and it is done, even a hundred shots.</translation>
    </message>
    <message>
        <source>Chỉnh ảnh</source>
        <translation>Edit photos</translation>
    </message>
    <message>
        <source>Chọn ảnh — da, dáng và màu chỉnh trong vài chạm</source>
        <translation>Pick photos — skin, shape and colour in a few taps</translation>
    </message>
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
    <message>
        <source>Tiếp tục chỉnh</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Preset cộng đồng</source>
        <translation>Community Presets</translation>
    </message>
    <message>
        <source>Màu đẹp do thợ ảnh khác chia sẻ, miễn phí</source>
        <translation>Beautiful colours shared by other photographers, free</translation>
    </message>
</context>
<context>
    <name>PhoneMaskList</name>
    <message>
        <source>Mặt nạ (%1)</source>
        <translation>Masks (%1)</translation>
    </message>
    <message>
        <source>Hiện vùng chọn (tô đỏ)</source>
        <translation>Show selection (red overlay)</translation>
    </message>
    <message>
        <source>Hiện mặt nạ</source>
        <translation>Show Mask</translation>
    </message>
    <message>
        <source>Ẩn mặt nạ</source>
        <translation>Hide Mask</translation>
    </message>
    <message>
        <source>Bỏ đảo</source>
        <translation>Uninvert</translation>
    </message>
    <message>
        <source>Đảo</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Nhân đôi</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bỏ đảo mặt nạ</source>
        <translation>Uninvert Mask</translation>
    </message>
    <message>
        <source>Đảo mặt nạ</source>
        <translation>Invert Mask</translation>
    </message>
    <message>
        <source>Xoá mặt nạ</source>
        <translation>Delete Mask</translation>
    </message>
    <message>
        <source>Chạm để chọn. Vuốt sang trái để xoá hoặc nhân đôi, sang phải để đảo.</source>
        <translation>Tap to select. Swipe left to delete or duplicate, right to invert.</translation>
    </message>
    <message>
        <source>Vùng của %1</source>
        <translation>Areas of %1</translation>
    </message>
    <message>
        <source>Bỏ</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Thêm, bớt, giao vùng</source>
        <translation>Add, subtract, intersect areas</translation>
    </message>
    <message>
        <source>Đảo mặt nạ (chỉnh phần còn lại)</source>
        <translation>Invert mask (adjust everything else)</translation>
    </message>
    <message>
        <source>Đặt lại các chỉnh</source>
        <translation>Reset Adjustments</translation>
    </message>
    <message>
        <source>Ánh sáng, màu, chi tiết của mặt nạ: các ô dưới ảnh.</source>
        <translation>The mask&apos;s light, colour and detail: the tiles below the photo.</translation>
    </message>
    <message>
        <source>Mặt nạ mới</source>
        <translation>New Mask</translation>
    </message>
    <message>
        <source>Người: da mặt, da, tóc, mắt, môi, áo</source>
        <translation>People: face skin, skin, hair, eyes, lips, clothes</translation>
    </message>
    <message>
        <source>AI tự tách người, bầu trời, nền, da mặt, tóc, mắt, môi. Cọ, chuyển sắc và chọn màu vẽ trực tiếp trên ảnh.</source>
        <translation>AI separates people, sky, background, face skin, hair, eyes and lips. Brushes, gradients and colour picks are drawn right on the photo.</translation>
    </message>
</context>
<context>
    <name>PhoneMe</name>
    <message>
        <source>Chụp là xong, cả trăm tấm cũng xong.</source>
        <translation>Shoot and it is done, even a hundred shots.</translation>
    </message>
    <message>
        <source>Ngôn ngữ</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Hướng dẫn bắt đầu</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Đăng nhập trên web</source>
        <translation>Sign in on the web</translation>
    </message>
    <message>
        <source>Quét mã QR trên</source>
        <translation>Scan the QR code on</translation>
    </message>
    <message>
        <source>Đăng xuất</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Tài khoản &amp; dịch vụ</source>
        <translation>Account &amp; services</translation>
    </message>
    <message>
        <source>Studio của tôi</source>
        <translation>My studio</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>PhoneRoot</name>
    <message>
        <source>Chọn</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Xong (%1)</source>
        <translation>Done (%1)</translation>
    </message>
</context>
<context>
    <name>PhoneTiles</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Trang phục</source>
        <translation>Clothes</translation>
    </message>
    <message>
        <source>Góc xoay</source>
        <translation>Straighten</translation>
    </message>
    <message>
        <source>Ánh sáng</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Màu</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Trộn màu</source>
        <translation>Colour Mixer</translation>
    </message>
    <message>
        <source>Chi tiết</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Đường cong</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Point Color</source>
        <translation>Point Color</translation>
    </message>
    <message>
        <source>Ống kính</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Hiệu chuẩn</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Đồng bộ</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Khuyết điểm</source>
        <translation>Blemishes</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Khuôn mặt</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Trang điểm</source>
        <translation>Makeup</translation>
    </message>
    <message>
        <source>Mắt</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>Tóc</source>
        <translation>Hair</translation>
    </message>
    <message>
        <source>Từng người</source>
        <translation>Each Person</translation>
    </message>
    <message>
        <source>Phẳng nếp</source>
        <translation>Smooth Wrinkles</translation>
    </message>
    <message>
        <source>Xoá vết</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>Hiệu ứng</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Tự động</source>
        <translation>Auto</translation>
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
        <source>Nhiệt độ</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sắc thái</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Độ rực</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Bão hòa</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Mức áp dụng</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Kết cấu</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Rõ nét</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Khử mù</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Sắc nét</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>Giảm nhiễu</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>Trung tính</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Toàn ảnh</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Sắc độ</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Độ sáng</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Độ tương phản</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Pha trộn</source>
        <translation>Blending</translation>
    </message>
    <message>
        <source>Hoà trộn</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>Cân bằng</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Đèn flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Nắng</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Bóng đổ</source>
        <translation>Cast Shadow</translation>
    </message>
    <message>
        <source>Hạt film</source>
        <translation>Film Grain</translation>
    </message>
    <message>
        <source>Tối góc</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Toả sáng</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Halation</source>
        <translation>Halation</translation>
    </message>
    <message>
        <source>Mức</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Điểm giữa</source>
        <translation>Midpoint</translation>
    </message>
    <message>
        <source>Độ tròn</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Độ mềm</source>
        <translation>Feather</translation>
    </message>
    <message>
        <source>Giữ vùng sáng</source>
        <translation>Protect Highlights</translation>
    </message>
    <message>
        <source>Cỡ hạt</source>
        <translation>Grain Size</translation>
    </message>
    <message>
        <source>Độ thô</source>
        <translation>Roughness</translation>
    </message>
    <message>
        <source>Tự do</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Gốc</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Mờ nền</source>
        <translation>Background Blur</translation>
    </message>
    <message>
        <source>Màu nền</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <source>Chọn ảnh…</source>
        <translation>Choose Image…</translation>
    </message>
    <message>
        <source>Mềm viền</source>
        <translation>Edge Softness</translation>
    </message>
    <message>
        <source>Sạch phông</source>
        <translation>Clean Backdrop</translation>
    </message>
    <message>
        <source>Mức thay trời</source>
        <translation>Sky Amount</translation>
    </message>
    <message>
        <source>Bầu trời</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Tỉ lệ</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Xoay trái</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Xoay phải</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Lật ngang</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>Lật dọc</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>Tự cân bằng</source>
        <translation>Auto Level</translation>
    </message>
    <message>
        <source>Biến đổi</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Bỏ cắt</source>
        <translation>Remove Crop</translation>
    </message>
    <message>
        <source>Giới hạn cắt</source>
        <translation>Constrain Crop</translation>
    </message>
    <message>
        <source>Dọc</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ngang</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kéo dãn</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Thu phóng</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Lệch X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Lệch Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Danh sách</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Vùng đỏ</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Cường độ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Quầng thâm</source>
        <translation>Dark Circles</translation>
    </message>
    <message>
        <source>Bọng mắt</source>
        <translation>Eye Bags</translation>
    </message>
    <message>
        <source>Nếp trán</source>
        <translation>Forehead Lines</translation>
    </message>
    <message>
        <source>Nếp cổ</source>
        <translation>Neck Lines</translation>
    </message>
    <message>
        <source>Mịn da</source>
        <translation>Smooth Skin</translation>
    </message>
    <message>
        <source>Sáng da</source>
        <translation>Brighten Skin</translation>
    </message>
    <message>
        <source>Sáng mặt</source>
        <translation>Face Light</translation>
    </message>
    <message>
        <source>Hồng hào</source>
        <translation>Rosy</translation>
    </message>
    <message>
        <source>Tông da</source>
        <translation>Skin Tint</translation>
    </message>
    <message>
        <source>Thon mặt</source>
        <translation>Slim Face</translation>
    </message>
    <message>
        <source>Gọn hàm</source>
        <translation>Slim Jaw</translation>
    </message>
    <message>
        <source>Trán</source>
        <translation>Forehead</translation>
    </message>
    <message>
        <source>Dài mũi</source>
        <translation>Nose Length</translation>
    </message>
    <message>
        <source>Môi dày</source>
        <translation>Fuller Lips</translation>
    </message>
    <message>
        <source>Rộng miệng</source>
        <translation>Mouth Width</translation>
    </message>
    <message>
        <source>Tạo khối</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Kẻ mắt</source>
        <translation>Eyeliner</translation>
    </message>
    <message>
        <source>Trắng răng</source>
        <translation>Whiten Teeth</translation>
    </message>
    <message>
        <source>Bóng tóc</source>
        <translation>Hair Shine</translation>
    </message>
    <message>
        <source>Mượt tóc</source>
        <translation>Smooth Hair</translation>
    </message>
    <message>
        <source>Tóc con</source>
        <translation>Stray Hairs</translation>
    </message>
    <message>
        <source>Tóc bạc</source>
        <translation>Grey Hair</translation>
    </message>
    <message>
        <source>Hông</source>
        <translation>Hips</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Shoulders</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Lipstick</translation>
    </message>
    <message>
        <source>Son môi</source>
        <translation>Lip Colour</translation>
    </message>
    <message>
        <source>Má hồng</source>
        <translation>Blush</translation>
    </message>
    <message>
        <source>Phấn mắt</source>
        <translation>Eyeshadow</translation>
    </message>
    <message>
        <source>Trống</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Rãnh cười</source>
        <translation>Smile Lines</translation>
    </message>
    <message>
        <source>Mắt to</source>
        <translation>Larger Eyes</translation>
    </message>
    <message>
        <source>Sáng mắt</source>
        <translation>Brighten Eyes</translation>
    </message>
    <message>
        <source>Cỡ cọ</source>
        <translation>Brush Size</translation>
    </message>
    <message>
        <source>Hiện vết</source>
        <translation>Show Spots</translation>
    </message>
    <message>
        <source>Bỏ vết cuối</source>
        <translation>Undo Last Spot</translation>
    </message>
    <message>
        <source>Xoá hết</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Cao hơn</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Dài chân</source>
        <translation>Longer Legs</translation>
    </message>
    <message>
        <source>Mảnh mai</source>
        <translation>Slender</translation>
    </message>
    <message>
        <source>Vòng ngực</source>
        <translation>Bust</translation>
    </message>
    <message>
        <source>Thon eo</source>
        <translation>Slim Waist</translation>
    </message>
    <message>
        <source>Thon chân</source>
        <translation>Slim Legs</translation>
    </message>
    <message>
        <source>Thon tay</source>
        <translation>Slim Arms</translation>
    </message>
    <message>
        <source>Dài cổ</source>
        <translation>Longer Neck</translation>
    </message>
    <message>
        <source>Thon cổ</source>
        <translation>Slim Neck</translation>
    </message>
    <message>
        <source>Thủ công</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Chiều cao</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Cơ thể</source>
        <translation>Body</translation>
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
        <translation>Twirl Right</translation>
    </message>
    <message>
        <source>Xoáy trái</source>
        <translation>Twirl Left</translation>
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
        <source>Lực</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Mật độ</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Bỏ nét cuối</source>
        <translation>Undo Last Stroke</translation>
    </message>
    <message>
        <source>Kéo giãn</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Giữ khuôn mặt</source>
        <translation>Keep Face</translation>
    </message>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Mức thon</source>
        <translation>Slimming</translation>
    </message>
    <message>
        <source>Thêm vùng</source>
        <translation>Add Area</translation>
    </message>
    <message>
        <source>Xoá vùng</source>
        <translation>Delete Area</translation>
    </message>
    <message>
        <source>Chạm vào ảnh</source>
        <translation>Tap the photo</translation>
    </message>
    <message>
        <source>Tổng</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Nếp nhăn</source>
        <translation>Wrinkles</translation>
    </message>
    <message>
        <source>Dáng</source>
        <translation>Shape</translation>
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
        <translation>Elderly Woman</translation>
    </message>
    <message>
        <source>Nam cao tuổi</source>
        <translation>Elderly Man</translation>
    </message>
    <message>
        <source>Người %1</source>
        <translation>Person %1</translation>
    </message>
    <message>
        <source>Theo nhóm</source>
        <translation>Follow Group</translation>
    </message>
    <message>
        <source>Tự động: %1</source>
        <translation>Auto: %1</translation>
    </message>
    <message>
        <source>Mọi người</source>
        <translation>Everyone</translation>
    </message>
    <message>
        <source>Mặc định</source>
        <translation>Default</translation>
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
        <source>Thâm đỏ</source>
        <translation>Redness</translation>
    </message>
    <message>
        <source>Bóng dầu</source>
        <translation>Oily Shine</translation>
    </message>
    <message>
        <source>Xoá bọng mắt</source>
        <translation>Eye Bags</translation>
    </message>
    <message>
        <source>Giữa mày</source>
        <translation>Frown Lines</translation>
    </message>
    <message>
        <source>Vùng mắt</source>
        <translation>Crow&apos;s Feet</translation>
    </message>
    <message>
        <source>Quanh miệng</source>
        <translation>Mouth Lines</translation>
    </message>
    <message>
        <source>Xoá nọng cằm</source>
        <translation>Double Chin</translation>
    </message>
    <message>
        <source>Mỡ nách</source>
        <translation>Underarm</translation>
    </message>
    <message>
        <source>Dodge &amp; burn</source>
        <translation>Dodge &amp; Burn</translation>
    </message>
    <message>
        <source>Đều màu da</source>
        <translation>Even Tone</translation>
    </message>
    <message>
        <source>Độ nét</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Độ bóng</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>Mịn da tay</source>
        <translation>Smooth Hands</translation>
    </message>
    <message>
        <source>V-line</source>
        <translation>V-Line</translation>
    </message>
    <message>
        <source>Rõ viền hàm</source>
        <translation>Jaw Definition</translation>
    </message>
    <message>
        <source>Gò má</source>
        <translation>Cheekbones</translation>
    </message>
    <message>
        <source>Dài cằm</source>
        <translation>Chin Length</translation>
    </message>
    <message>
        <source>Nhỏ đầu</source>
        <translation>Smaller Head</translation>
    </message>
    <message>
        <source>Cân đối</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Cách mắt</source>
        <translation>Eye Distance</translation>
    </message>
    <message>
        <source>Vị trí mắt</source>
        <translation>Eye Position</translation>
    </message>
    <message>
        <source>Đuôi mắt</source>
        <translation>Eye Tilt</translation>
    </message>
    <message>
        <source>Nhỏ mũi</source>
        <translation>Slim Nose</translation>
    </message>
    <message>
        <source>Nâng mũi</source>
        <translation>Nose Lift</translation>
    </message>
    <message>
        <source>Sống mũi</source>
        <translation>Nose Bridge</translation>
    </message>
    <message>
        <source>Lòng trắng</source>
        <translation>Eye Whites</translation>
    </message>
    <message>
        <source>Nét mắt</source>
        <translation>Eye Detail</translation>
    </message>
    <message>
        <source>Loá kính</source>
        <translation>Glasses Glare</translation>
    </message>
    <message>
        <source>Ngôi tóc</source>
        <translation>Hair Part</translation>
    </message>
    <message>
        <source>Chân tóc</source>
        <translation>Hair Roots</translation>
    </message>
    <message>
        <source>AI xoá mụn</source>
        <translation>AI Blemishes</translation>
    </message>
    <message>
        <source>Độ ấm da</source>
        <translation>Skin Warmth</translation>
    </message>
    <message>
        <source>Sắc da</source>
        <translation>Skin Tint</translation>
    </message>
    <message>
        <source>Kiểu da</source>
        <translation>Skin Finish</translation>
    </message>
    <message>
        <source>Mức chuyển tông</source>
        <translation>Tone Amount</translation>
    </message>
    <message>
        <source>Mắt đỏ</source>
        <translation>Red Eye</translation>
    </message>
    <message>
        <source>Độ sáng điểm sáng</source>
        <translation>Catchlight Brightness</translation>
    </message>
    <message>
        <source>Điểm sáng</source>
        <translation>Catchlight</translation>
    </message>
    <message>
        <source>Độ đậm lens</source>
        <translation>Lens Strength</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Kiểu</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Kiểu má</source>
        <translation>Blush Style</translation>
    </message>
    <message>
        <source>Lông mày</source>
        <translation>Brows</translation>
    </message>
    <message>
        <source>Độ đậm lông mày</source>
        <translation>Brow Strength</translation>
    </message>
    <message>
        <source>Mức tạo khối</source>
        <translation>Contour Amount</translation>
    </message>
    <message>
        <source>Độ đậm kẻ mắt</source>
        <translation>Liner Strength</translation>
    </message>
    <message>
        <source>Lông mi</source>
        <translation>Lashes</translation>
    </message>
    <message>
        <source>Độ đậm màu tóc</source>
        <translation>Hair Colour Strength</translation>
    </message>
    <message>
        <source>Màu tóc</source>
        <translation>Hair Colour</translation>
    </message>
    <message>
        <source>Độ đậm</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Mức độ</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Vết đang chọn</source>
        <translation>Selected Spot</translation>
    </message>
</context>
<context>
    <name>PhotoCell</name>
    <message>
        <source>Không đọc được file</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>Ảnh chụp liên tiếp — bấm để mở / gộp</source>
        <translation>Burst — click to expand / collapse</translation>
    </message>
    <message>
        <source>Mờ</source>
        <translation>Blurry</translation>
    </message>
    <message>
        <source>Ảnh có vẻ bị mờ / rung (so với các tấm chụp liền nó)</source>
        <translation>This photo looks blurred or shaken (compared with the shots around it)</translation>
    </message>
    <message>
        <source>Đã bị xóa</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>File ảnh đã bị xóa khỏi ổ đĩa. Xóa ảnh để bỏ khỏi dự án (xóa hẳn, không vào Thùng rác).</source>
        <translation>The photo file was deleted from the disk. Delete the photo to remove it from the project (for good, without going to the Trash).</translation>
    </message>
</context>
<context>
    <name>PhotoPickBar</name>
    <message numerus="yes">
        <source>%n ảnh</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Chọn tất cả</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PickBar</name>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Delete</translation>
    </message>
    <message numerus="yes">
        <source>%n đã chọn</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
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
    <name>PlugInStep</name>
    <message>
        <source>Máy ảnh đã sẵn sàng. Bấm Tiếp để chọn ảnh chụp xong sẽ ra sao.</source>
        <translation>The camera is ready. Press Next to choose what happens to each finished shot.</translation>
    </message>
    <message>
        <source>Cáp</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Wi-Fi (BETA)</source>
        <translation>Wi-Fi (BETA)</translation>
    </message>
</context>
<context>
    <name>PointColorControls</name>
    <message>
        <source>Bấm vào ảnh…</source>
        <translation>Click the photo…</translation>
    </message>
    <message>
        <source>Chọn màu</source>
        <translation>Pick Colour</translation>
    </message>
    <message>
        <source>Chọn một màu trên ảnh (áo, da, nền…) rồi đổi riêng màu đó, tối đa 4 màu.</source>
        <translation>Pick a colour in the photo (clothes, skin, background…) and change that colour alone, up to 4 colours.</translation>
    </message>
    <message>
        <source>Bỏ màu này</source>
        <translation>Remove This Colour</translation>
    </message>
</context>
<context>
    <name>PresetNameSheet</name>
    <message>
        <source>Tên preset</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PresetPanel</name>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Lưu toàn bộ chỉnh sửa của ảnh hiện tại thành preset</source>
        <translation>Save all edits of the current photo as a preset</translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nhập preset (.xmp)…</source>
        <translation>Import Preset (.xmp)…</translation>
    </message>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Tìm preset do thợ chụp ảnh khác chia sẻ</source>
        <translation>Find presets shared by other photographers</translation>
    </message>
    <message>
        <source>Chia sẻ</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Chia sẻ preset: chỉnh sửa của ảnh này lên cộng đồng</source>
        <translation>Share a preset: this photo&apos;s edits, with the community</translation>
    </message>
    <message>
        <source>Tên preset mới</source>
        <translation>New preset name</translation>
    </message>
    <message>
        <source>Không dùng preset</source>
        <translation>No Preset</translation>
    </message>
    <message>
        <source>Đưa ảnh về như trước khi áp preset</source>
        <translation>Return the photo to how it was before the preset</translation>
    </message>
    <message>
        <source>Chưa có preset nào. Chỉnh một ảnh rồi bấm “Lưu” ở trên.</source>
        <translation>No presets yet. Edit a photo, then click “Save” above.</translation>
    </message>
    <message>
        <source>Chỉ màu</source>
        <translation>Colour only</translation>
    </message>
    <message>
        <source>Khi chụp</source>
        <translation>When shooting</translation>
    </message>
    <message>
        <source>Áp cho ảnh đang chọn</source>
        <translation>Apply to Selected Photos</translation>
    </message>
    <message>
        <source>Đổi tên</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Cập nhật từ ảnh hiện tại</source>
        <translation>Update from Current Photo</translation>
    </message>
    <message>
        <source>Chia sẻ lên cộng đồng…</source>
        <translation>Share with the Community…</translation>
    </message>
    <message>
        <source>Xóa…</source>
        <translation>Delete…</translation>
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
    <name>ProfileSection</name>
    <message>
        <source>Kiểu màu</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Trộn đen trắng: mỗi màu gốc thành xám sáng hay tối</source>
        <translation>Black-and-white mix: how light or dark each original colour turns</translation>
    </message>
</context>
<context>
    <name>ProjectBar</name>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export Photos</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh · %1 đã chỉnh · %2 đã xuất</source>
        <translation>
            <numerusform>%n photo · %1 edited · %2 exported</numerusform>
            <numerusform>%n photos · %1 edited · %2 exported</numerusform>
        </translation>
    </message>
    <message>
        <source>Xuất ảnh (%1)</source>
        <translation>Export Photos (%1)</translation>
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
        <source>Chưa chỉnh</source>
        <translation>Not edited</translation>
    </message>
    <message numerus="yes">
        <source>%n đã chỉnh</source>
        <translation>
            <numerusform>%n edited</numerusform>
            <numerusform>%n edited</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n đã xuất</source>
        <translation>
            <numerusform>%n exported</numerusform>
            <numerusform>%n exported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectTabs</name>
    <message>
        <source>%1 (phím %2)</source>
        <translation>%1 (key %2)</translation>
    </message>
    <message>
        <source>Thư viện ảnh</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>ProjectsHeading</name>
    <message>
        <source>Dự án</source>
        <translation>Projects</translation>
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
    <message>
        <source>khớp “%1”</source>
        <translation>matching “%1”</translation>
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
    <name>RatingBar</name>
    <message numerus="yes">
        <source>%n sao (phím %1) — bấm sao đang chọn để bỏ</source>
        <translation>
            <numerusform>%n star (key %1) — click the chosen star to clear</numerusform>
            <numerusform>%n stars (key %1) — click the chosen star to clear</numerusform>
        </translation>
    </message>
    <message>
        <source>Nhãn %1 — bấm để đổi</source>
        <translation>%1 label — click to change</translation>
    </message>
    <message>
        <source>Nhãn màu (phím 6–9)</source>
        <translation>Colour label (keys 6–9)</translation>
    </message>
</context>
<context>
    <name>RawWhiteBalance</name>
    <message>
        <source>Chế độ</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Như lúc chụp</source>
        <translation>As Shot</translation>
    </message>
    <message>
        <source>Tự động</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>RefreshRow</name>
    <message>
        <source>Ảnh đã tải lên mà chỉnh lại: sửa từng ảnh thì tự gửi lại khi bạn về lưới ảnh; sửa nhiều ảnh cùng lúc thì chờ bạn bấm Cập nhật. Tắt: mọi ảnh chỉnh lại đều chờ bấm Cập nhật.</source>
        <translation>Uploaded photos edited again: edited one at a time, they are sent again when you go back to the photo grid; edited many at once, they wait until you press Update. Off: every re-edited photo waits for Update.</translation>
    </message>
    <message>
        <source>Cập nhật</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>RemotePicture</name>
    <message>
        <source>Bật live view</source>
        <translation>Turn on live view</translation>
    </message>
</context>
<context>
    <name>RemoteTopBar</name>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hình toàn màn hình</source>
        <translation>Full-Screen Picture</translation>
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
    <name>RetouchOverlay</name>
    <message>
        <source>Xoá vết này</source>
        <translation>Remove This Spot</translation>
    </message>
</context>
<context>
    <name>RetouchPanel</name>
    <message numerus="yes">
        <source>%n vết</source>
        <translation>
            <numerusform>%n spot</numerusform>
            <numerusform>%n spots</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ vết cuối</source>
        <translation>Undo Last Spot</translation>
    </message>
    <message>
        <source>Xoá hết</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Hiện vòng đánh dấu mọi vết</source>
        <translation>Show rings on every spot</translation>
    </message>
    <message>
        <source>Xem vết trên da (trắng trên nền đen)</source>
        <translation>View skin spots (white on black)</translation>
    </message>
    <message>
        <source>Xoá lại bằng AI</source>
        <translation>Redo with AI</translation>
    </message>
    <message>
        <source>Tìm lại chỗ lấy da</source>
        <translation>Find a New Source</translation>
    </message>
    <message>
        <source>Xoá vết</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Đang phóng to: giữ %1 rồi kéo để di chuyển ảnh.</source>
        <translation>Zoomed in: hold %1 and drag to move around the photo.</translation>
    </message>
</context>
<context>
    <name>SectionResetButton</name>
    <message>
        <source>Đặt lại “%1”</source>
        <translation>Reset “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Đặt lại “%1” cho %n ảnh đang chọn</source>
        <translation>
            <numerusform>Reset “%1” for %n selected photo</numerusform>
            <numerusform>Reset “%1” for %n selected photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendTimingNote</name>
    <message>
        <source>Ảnh lên ngay khi chụp</source>
        <translation>Photos go up as they are shot</translation>
    </message>
    <message>
        <source>Ảnh lên khi bạn chọn ảnh rồi Xuất</source>
        <translation>Photos go up when you pick them and press Export</translation>
    </message>
</context>
<context>
    <name>SessionDeliverTab</name>
    <message>
        <source>Mở hoặc tạo một phiên chụp để giao ảnh cho khách.</source>
        <translation>Open or create a shooting session to deliver photos to the client.</translation>
    </message>
</context>
<context>
    <name>SessionDeliveryRows</name>
    <message>
        <source>Ảnh chụp xong tự lên album Nimbra; khách quét mã QR để xem và tải. Quản lý: mã QR, ngày tự xoá, mã PIN.</source>
        <translation>Each shot goes up to the Nimbra album by itself; guests scan the QR code to view and download. Manage: QR code, auto-delete date, PIN.</translation>
    </message>
</context>
<context>
    <name>SessionPanelView</name>
    <message>
        <source>Bảng phiên chụp</source>
        <translation>Session panel</translation>
    </message>
    <message>
        <source>Đã nối máy ảnh</source>
        <translation>Camera connected</translation>
    </message>
    <message>
        <source>Chưa nối máy ảnh</source>
        <translation>Camera not connected</translation>
    </message>
    <message>
        <source>Đang tải lên Nimbra</source>
        <translation>Uploading to Nimbra</translation>
    </message>
    <message>
        <source>Nimbra tạm dừng</source>
        <translation>Nimbra paused</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SessionPill</name>
    <message>
        <source>Bảng phiên chụp</source>
        <translation>Session panel</translation>
    </message>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
</context>
<context>
    <name>SessionTarget</name>
    <message>
        <source>Nhận ảnh chụp vào phiên này</source>
        <translation>Receive shots into this session</translation>
    </message>
</context>
<context>
    <name>SessionTile</name>
    <message>
        <source>Đang chụp</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>Nhận ảnh chụp</source>
        <translation>Receives shots</translation>
    </message>
    <message>
        <source>%1 ảnh</source>
        <translation>%1 photos</translation>
    </message>
</context>
<context>
    <name>SharePreviewBox</name>
    <message>
        <source>Chọn một ảnh để tạo ảnh xem trước</source>
        <translation>Choose a photo to make a preview</translation>
    </message>
    <message>
        <source>Không kèm ảnh xem trước</source>
        <translation>No preview attached</translation>
    </message>
    <message>
        <source>Kèm ảnh trước / sau</source>
        <translation>Attach before / after pictures</translation>
    </message>
</context>
<context>
    <name>SharpButton</name>
    <message>
        <source>Live view nét</source>
        <translation>Sharp live view</translation>
    </message>
    <message>
        <source>Live view nét (tắt: mượt hơn)</source>
        <translation>Sharp live view (off: smoother)</translation>
    </message>
</context>
<context>
    <name>ShotViewer</name>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Trở lại live view</source>
        <translation>Back to live view</translation>
    </message>
    <message>
        <source>Thư viện</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Chỉnh ảnh</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>ShutterButton</name>
    <message>
        <source>Chụp</source>
        <translation>Shoot</translation>
    </message>
    <message>
        <source>Chụp (%1)</source>
        <translation>Shoot (%1)</translation>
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
    <name>SkyControls</name>
    <message>
        <source>Trời được tìm theo màu: trời trong và trời mây nhận tốt; trời lẫn sau lá cây có thể sót.</source>
        <translation>The sky is found by colour: clear and cloudy skies work well; sky showing through leaves may be missed.</translation>
    </message>
</context>
<context>
    <name>SlimControls</name>
    <message>
        <source>Kéo sang phải: thon hơn. Sang trái: đầy đặn hơn.</source>
        <translation>Drag right: slimmer. Left: fuller.</translation>
    </message>
</context>
<context>
    <name>SlimOverlay</name>
    <message>
        <source>Chạm vào eo, tay hoặc chân để đặt khung</source>
        <translation>Tap the waist, an arm or a leg to place the frame</translation>
    </message>
</context>
<context>
    <name>SnapshotLine</name>
    <message>
        <source>đang dùng</source>
        <translation>in use</translation>
    </message>
</context>
<context>
    <name>SnapshotsSection</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tên snapshot</source>
        <translation>Snapshot name</translation>
    </message>
    <message>
        <source>Lưu trạng thái chỉnh sửa hiện tại</source>
        <translation>Save the current edits</translation>
    </message>
    <message>
        <source>Lưu lại các phiên bản chỉnh sửa (ví dụ: màu ấm, đen trắng) để so sánh và quay lại.</source>
        <translation>Keep versions of your edit (say, warm and black and white) to compare and come back to.</translation>
    </message>
    <message>
        <source>Bấm để áp dụng lại snapshot này</source>
        <translation>Click to apply this snapshot again</translation>
    </message>
    <message>
        <source>Lưu chỉnh sửa hiện tại vào snapshot này</source>
        <translation>Save the current edits into this snapshot</translation>
    </message>
    <message>
        <source>Xoá snapshot…</source>
        <translation>Delete Snapshot…</translation>
    </message>
</context>
<context>
    <name>StaleUploadsBar</name>
    <message>
        <source>Bản đã tải lên còn là bản cũ</source>
        <translation>The uploaded copies are out of date</translation>
    </message>
    <message>
        <source>Cập nhật</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>SystemOpenSheet</name>
    <message>
        <source>Ảnh được thêm tại chỗ, không chép file. RAW và JPEG cùng tên: nhập RAW.</source>
        <translation>Photos are added where they are, without copying. RAW and JPEG with the same name: the RAW is imported.</translation>
    </message>
    <message>
        <source>Dự án mới</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Tên dự án</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Huỷ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Thêm</source>
        <translation>Add</translation>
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
    <name>TetherImportAdvanced</name>
    <message>
        <source>Chụp RAW+JPEG: “Cả hai” nhập cả hai tệp, còn lại chỉ nhập tệp đã chọn. Máy chỉ chụp một loại: nhập loại đó.</source>
        <translation>Shooting RAW+JPEG: “Both” imports both files, the others import only the chosen file. A camera that shoots one kind: that kind is imported.</translation>
    </message>
    <message>
        <source>Cả hai</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Ảnh có cả RAW và JPEG cùng tên: mặc định chỉnh trên RAW. Bật: dùng JPEG (giữ chỉnh sửa, sao, vị trí). File kia vẫn nằm nguyên trên ổ.</source>
        <translation>Photos with both a RAW and a JPEG of the same name are edited on the RAW by default. On: the JPEG is used (edits, stars and position kept). The other file stays on the disk.</translation>
    </message>
    <message>
        <source>Cửa sổ phụ: kéo sang màn hình thứ hai để khách xem ảnh vừa chụp</source>
        <translation>A second window: drag it to a second screen so the client sees the photo just taken</translation>
    </message>
    <message>
        <source>Mẫu</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Số</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>TetherImportSection</name>
    <message>
        <source>Chỉnh sửa tự áp cho mỗi ảnh vừa chụp: giống ảnh chụp trước đó trong phiên, hoặc một preset</source>
        <translation>The edit applied by itself to each photo just taken: the same as the session&apos;s previous shot, or a preset</translation>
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
    <name>TetherWizard</name>
    <message>
        <source>Huỷ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Tiếp</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Đang tạo…</source>
        <translation>Creating…</translation>
    </message>
    <message>
        <source>Bắt đầu phiên chụp</source>
        <translation>Start the shooting session</translation>
    </message>
</context>
<context>
    <name>TileButton</name>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>TimingStep</name>
    <message>
        <source>Về app</source>
        <translation>Into the app</translation>
    </message>
    <message>
        <source>Tự chỉnh</source>
        <translation>Auto edit</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Lịch sử</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>ToolsButton</name>
    <message>
        <source>Công cụ monitor</source>
        <translation>Monitor Tools</translation>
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
    <name>TrashQuestion</name>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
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
    <name>TrialBadge</name>
    <message>
        <source>Chưa có phiên</source>
        <translation>No session yet</translation>
    </message>
    <message>
        <source>Ảnh chụp chưa vào dự án nào — đóng màn này để tạo phiên chụp với chúng</source>
        <translation>These shots are in no project yet — close this screen to make a shooting session with them</translation>
    </message>
</context>
<context>
    <name>TrialLastShot</name>
    <message>
        <source>Xem ảnh vừa chụp</source>
        <translation>View the latest shot</translation>
    </message>
</context>
<context>
    <name>TrialLeaveQuestion</name>
    <message numerus="yes">
        <source>Tạo phiên chụp với %n ảnh này?</source>
        <translation>
            <numerusform>Create a shooting session with this %n photo?</numerusform>
            <numerusform>Create a shooting session with these %n photos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Tạo: ảnh thử thành ảnh đầu tiên của phiên chụp mới. Bỏ: xoá bản tạm trên thiết bị này, ảnh gốc vẫn còn trên thẻ nhớ.</source>
        <translation>Create: the test shots become the first photos of a new shooting session. Discard: deletes the copies on this device; the originals stay on the memory card.</translation>
    </message>
    <message>
        <source>Tạo phiên chụp</source>
        <translation>Create shooting session</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ %n ảnh thử</source>
        <translation>
            <numerusform>Discard %n test shot</numerusform>
            <numerusform>Discard %n test shots</numerusform>
        </translation>
    </message>
    <message>
        <source>Chụp thử tiếp</source>
        <translation>Keep test shooting</translation>
    </message>
</context>
<context>
    <name>TrialShotViewer</name>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Trở lại live view</source>
        <translation>Back to live view</translation>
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
        <source>Điều khoản sử dụng</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Chính sách quyền riêng tư</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Nhận email về tính năng mới và ưu đãi của Velmora (không bắt buộc, huỷ bất cứ lúc nào).</source>
        <translation>Receive e-mail about new Velmora features and offers (optional, cancel any time).</translation>
    </message>
    <message>
        <source>Bắt đầu</source>
        <translation>Get Started</translation>
    </message>
    <message>
        <source>Tôi đồng ý với %1 và %2, gồm việc app tự gửi báo cáo lỗi và thống kê sử dụng ẩn danh (không ảnh, không tài khoản).</source>
        <translation>I agree to the %1 and the %2, including the app sending crash reports and anonymous usage statistics on its own (no photos, no account details).</translation>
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
    <name>UndoToast</name>
    <message>
        <source>Hoàn tác</source>
        <translation>Undo</translation>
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
    <name>UploadRunBar</name>
    <message>
        <source>Chi tiết</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dừng</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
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
        <source>Album</source>
        <translation>Album</translation>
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
        <source>Không khôi phục được nữa.</source>
        <translation>This cannot be undone.</translation>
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
        <source>Dọn sạch Thùng rác?</source>
        <translation>Empty the Trash?</translation>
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
        <translation>The server&apos;s reply is too large (over %1 bytes)</translation>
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
        <translation>Warm cafe</translation>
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
        <translation>Tame highlights</translation>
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
        <translation>Ao dai</translation>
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
        <translation>Cafe date</translation>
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
        <translation>Students in ao dai</translation>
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
        <translation>Crow&apos;s feet</translation>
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
        <source>Chọn ảnh khác để dán chỉnh sửa vào</source>
        <translation>Select other photos to paste the edits into</translation>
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
        <translation>Save the photo&apos;s current edits to come back to later.</translation>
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
        <source>Không xuất được %@: %@</source>
        <translation>Could not export %@: %@</translation>
    </message>
    <message>
        <source>Các điều chỉnh cục bộ cần %@ MB bộ nhớ, vượt giới hạn %@ MB: hãy bớt vùng chỉnh</source>
        <translation>The local adjustments need %@ MB of memory, over the limit of %@ MB: use fewer masked areas</translation>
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
        <source>Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa</source>
        <translation>The folder of the project “%@” was deleted from the disk</translation>
    </message>
    <message>
        <source>Ảnh có cả RAW và JPEG</source>
        <translation>Photos in both RAW and JPEG</translation>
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
        <source>File ảnh gốc trên ổ đĩa vẫn giữ nguyên.</source>
        <translation>The original photo files stay on the disk.</translation>
    </message>
    <message>
        <source>Gom thành dự án theo thư mục</source>
        <translation>Group into Projects by Folder</translation>
    </message>
    <message>
        <source>Thư mục của dự án đã bị xóa khỏi ổ đĩa</source>
        <translation>The project&apos;s folder was deleted from the disk</translation>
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
        <source>Ảnh về hiện ngay trong Thư viện của phiên; phiên cũ mở lại ở trang chính.</source>
        <translation>Photos show up at once in the session&apos;s Library; earlier sessions reopen from the home screen.</translation>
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
    <message>
        <source>Tạo dự án</source>
        <translation>Create Project</translation>
    </message>
    <message>
        <source>Thư mục cha</source>
        <translation>Parent Folder</translation>
    </message>
    <message>
        <source>Chưa có ảnh để chỉnh</source>
        <translation>No photos to edit yet</translation>
    </message>
    <message>
        <source>Kéo thả ảnh vào đây, bấm Nhập, hoặc cắm máy ảnh để chụp tethered</source>
        <translation>Drop photos here, click Import, or plug in a camera to shoot tethered</translation>
    </message>
    <message>
        <source>TRƯỚC</source>
        <translation>BEFORE</translation>
    </message>
    <message>
        <source>SAU</source>
        <translation>AFTER</translation>
    </message>
    <message>
        <source>Bộ lọc đang ẩn hết ảnh của trang này.</source>
        <translation>The filter hides every photo on this page.</translation>
    </message>
    <message>
        <source>Hoặc kéo thả ảnh vào cửa sổ, hoặc chụp có dây.</source>
        <translation>Or drop photos onto the window, or shoot tethered.</translation>
    </message>
    <message>
        <source>Gắn nhãn</source>
        <translation>Tagging</translation>
    </message>
    <message>
        <source>Dừng ảnh này</source>
        <translation>Stop This Photo</translation>
    </message>
    <message>
        <source>Hiện trong trình quản lý tệp</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Xuất &amp; tải lên</source>
        <translation>Export &amp; Upload</translation>
    </message>
    <message>
        <source>Đóng — ảnh vẫn xuất tiếp, mở lại bằng nút tiến trình</source>
        <translation>Close — the export carries on; reopen it with the progress button</translation>
    </message>
    <message>
        <source>Thời gian xuất</source>
        <translation>Exported at</translation>
    </message>
    <message>
        <source>Thao tác</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Tên dự án</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Xuất đủ</source>
        <translation>All exported</translation>
    </message>
    <message>
        <source>Mở thư mục đã xuất</source>
        <translation>Open the Export Folder</translation>
    </message>
    <message>
        <source>Xoá bản ghi này (không xoá ảnh)</source>
        <translation>Remove this record (the photos stay)</translation>
    </message>
    <message>
        <source>Dừng: bỏ các ảnh chưa xuất</source>
        <translation>Stop: skip the photos not yet exported</translation>
    </message>
    <message>
        <source>Ảnh</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Định dạng</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Chất lượng</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Kích thước</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Nâng cao</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Hệ màu</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Giữ thông tin EXIF (máy, ống kính, thông số)</source>
        <translation>Keep EXIF data (camera, lens, settings)</translation>
    </message>
    <message>
        <source>Thư mục</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Đổi…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Mặc định</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Mở thư mục sau khi xuất</source>
        <translation>Open the folder after exporting</translation>
    </message>
    <message>
        <source>Gửi lên sau khi xuất</source>
        <translation>Upload after exporting</translation>
    </message>
    <message>
        <source>Ảnh chụp xong (đã chỉnh, đã xuất) tự lưu vào thư mục Velmora/&lt;dự án&gt; trên Google Drive của bạn — Velmora chỉ thấy các tệp do app tạo.</source>
        <translation>Finished photos (edited and exported) are saved to the Velmora/&lt;project&gt; folder in your Google Drive — Velmora only sees the files the app creates.</translation>
    </message>
    <message>
        <source>Kết nối Google Drive</source>
        <translation>Connect Google Drive</translation>
    </message>
    <message>
        <source>Ngắt kết nối</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Mở thư mục trên Google Drive</source>
        <translation>Open the Folder in Google Drive</translation>
    </message>
    <message>
        <source>Đã dừng — cần xử lý lỗi bên dưới rồi bấm Thử lại</source>
        <translation>Stopped — fix the problem below, then click Try Again</translation>
    </message>
    <message>
        <source>Huỷ hàng đợi</source>
        <translation>Cancel Queue</translation>
    </message>
    <message>
        <source>Kết nối lại</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Thử lại</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Ẩn thông báo</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Lịch sử</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Chưa có thư mục nào.</source>
        <translation>No folders yet.</translation>
    </message>
    <message>
        <source>Chưa tải ảnh nào lên Google Drive.</source>
        <translation>No photos uploaded to Google Drive yet.</translation>
    </message>
    <message>
        <source>Xuất ảnh, bật “Gửi lên sau khi xuất” › Google Drive.</source>
        <translation>Export photos with “Upload after exporting” › Google Drive turned on.</translation>
    </message>
    <message>
        <source>Xoá lịch sử</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Mở Google Drive</source>
        <translation>Open Google Drive</translation>
    </message>
    <message>
        <source>Xoá lịch sử gửi lên?</source>
        <translation>Clear the upload history?</translation>
    </message>
    <message>
        <source>Chỉ xoá danh sách trong Velmora Photo — ảnh và thư mục trên Google Drive vẫn giữ nguyên.</source>
        <translation>Only the list in Velmora Photo is cleared — the photos and folders in Google Drive stay as they are.</translation>
    </message>
    <message>
        <source>Mở album</source>
        <translation>Open Album</translation>
    </message>
    <message>
        <source>Xoá khỏi lịch sử</source>
        <translation>Remove from History</translation>
    </message>
    <message>
        <source>Bắt đầu tất cả</source>
        <translation>Start All</translation>
    </message>
    <message>
        <source>Tạm dừng tất cả</source>
        <translation>Pause All</translation>
    </message>
    <message>
        <source>Chọn một ảnh để chỉnh</source>
        <translation>Select a photo to edit</translation>
    </message>
    <message>
        <source>Bấm một ảnh trong dải ảnh, hoặc về Thư viện ảnh (phím G).</source>
        <translation>Click a photo in the filmstrip, or go back to the Library (key G).</translation>
    </message>
    <message>
        <source>Làm phẳng nếp nhăn quần áo</source>
        <translation>Smooth clothing wrinkles</translation>
    </message>
    <message>
        <source>Mịn da AI</source>
        <translation>AI Skin Smoothing</translation>
    </message>
    <message>
        <source>Độ mờ nền</source>
        <translation>Background blur</translation>
    </message>
    <message>
        <source>Làm mềm viền</source>
        <translation>Soften edges</translation>
    </message>
    <message>
        <source>Làm sạch phông</source>
        <translation>Clean backdrop</translation>
    </message>
    <message>
        <source>Xóa nếp nhăn / vết bẩn phông</source>
        <translation>Remove backdrop creases / marks</translation>
    </message>
    <message>
        <source>Tông màu</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Hiện diện</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Độ rõ nét</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Khử mù</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Độ rực màu</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Độ bão hòa</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Trộn màu</source>
        <translation>Colour mixer</translation>
    </message>
    <message>
        <source>Chi tiết</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Làm sắc nét</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>Bán kính</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Chỉ làm nét đường viền</source>
        <translation>Sharpen edges only</translation>
    </message>
    <message>
        <source>Giảm nhiễu</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Giữ chi tiết</source>
        <translation>Preserve detail</translation>
    </message>
    <message>
        <source>Giảm nhiễu màu</source>
        <translation>Colour noise reduction</translation>
    </message>
    <message>
        <source>Độ sáng mắt</source>
        <translation>Eye brightness</translation>
    </message>
    <message>
        <source>Tăng cường lòng trắng mắt</source>
        <translation>Whiten eyes</translation>
    </message>
    <message>
        <source>Xoá loá phản chiếu kính</source>
        <translation>Remove glasses glare</translation>
    </message>
    <message>
        <source>Điểm sáng trong mắt</source>
        <translation>Catchlights</translation>
    </message>
    <message>
        <source>Thông dụng</source>
        <translation>Everyday</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Độ sáng điểm sáng</source>
        <translation>Catchlight brightness</translation>
    </message>
    <message>
        <source>Lens màu mắt</source>
        <translation>Coloured contact lenses</translation>
    </message>
    <message>
        <source>Độ đậm lens</source>
        <translation>Lens strength</translation>
    </message>
    <message>
        <source>Sửa dạng khuôn mặt</source>
        <translation>Face shape</translation>
    </message>
    <message>
        <source>Làm thon mặt</source>
        <translation>Slim face</translation>
    </message>
    <message>
        <source>Mặt V-line</source>
        <translation>V-line face</translation>
    </message>
    <message>
        <source>Gọn xương gò má</source>
        <translation>Slim cheekbones</translation>
    </message>
    <message>
        <source>Trán (thấp ↔ cao)</source>
        <translation>Forehead (lower ↔ higher)</translation>
    </message>
    <message>
        <source>Cân đối hai bên mặt (ảnh thẻ)</source>
        <translation>Face symmetry (ID photos)</translation>
    </message>
    <message>
        <source>Khoảng cách hai mắt</source>
        <translation>Eye distance</translation>
    </message>
    <message>
        <source>Vị trí mắt (thấp ↔ cao)</source>
        <translation>Eye position (lower ↔ higher)</translation>
    </message>
    <message>
        <source>Đuôi mắt (cụp ↔ xếch)</source>
        <translation>Eye corners (down ↔ up)</translation>
    </message>
    <message>
        <source>Nâng sống mũi (mũi cao hơn)</source>
        <translation>Raise nose bridge (higher nose)</translation>
    </message>
    <message>
        <source>Thon sống mũi</source>
        <translation>Slim nose bridge</translation>
    </message>
    <message>
        <source>Môi (mỏng ↔ dày)</source>
        <translation>Lips (thinner ↔ fuller)</translation>
    </message>
    <message>
        <source>Da (mịn, mụn, tông da)</source>
        <translation>Skin (smoothing, blemishes, tone)</translation>
    </message>
    <message>
        <source>Xóa nếp nhăn</source>
        <translation>Wrinkle removal</translation>
    </message>
    <message>
        <source>Trang điểm</source>
        <translation>Makeup</translation>
    </message>
    <message>
        <source>Chỉnh dáng (mặt &amp; cơ thể)</source>
        <translation>Reshaping (face &amp; body)</translation>
    </message>
    <message>
        <source>Thanh trượt tổng · Mọi người</source>
        <translation>Master slider · Everyone</translation>
    </message>
    <message>
        <source>Điều chỉnh tóc</source>
        <translation>Hair adjustments</translation>
    </message>
    <message>
        <source>Hoàn thiện tóc</source>
        <translation>Hair finishing</translation>
    </message>
    <message>
        <source>Tăng độ bóng cho tóc</source>
        <translation>Hair shine</translation>
    </message>
    <message>
        <source>Xoá tóc con dính trên mặt</source>
        <translation>Remove flyaway hairs on the face</translation>
    </message>
    <message>
        <source>Độ đậm màu tóc</source>
        <translation>Hair colour strength</translation>
    </message>
    <message>
        <source>Chưa tách được vùng tóc trong ảnh này.</source>
        <translation>The hair could not be separated in this photo.</translation>
    </message>
    <message>
        <source>Che khuyết điểm tóc</source>
        <translation>Hair touch-up</translation>
    </message>
    <message>
        <source>Che chân tóc (tóc thưa, hói)</source>
        <translation>Fill in roots (thin hair, bald spots)</translation>
    </message>
    <message>
        <source>Kiểu trang điểm sẵn</source>
        <translation>Makeup looks</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Lipstick</translation>
    </message>
    <message>
        <source>Son môi</source>
        <translation>Lip colour</translation>
    </message>
    <message>
        <source>Độ đậm lông mày</source>
        <translation>Eyebrow strength</translation>
    </message>
    <message>
        <source>Mức tạo khối</source>
        <translation>Contour amount</translation>
    </message>
    <message>
        <source>Làm đẹp nhanh</source>
        <translation>Quick retouch</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Xoá tàn nhang, mụn &amp; vệt kem nền</source>
        <translation>Remove freckles, spots &amp; foundation marks</translation>
    </message>
    <message>
        <source>Đều màu da cơ thể với mặt</source>
        <translation>Match body skin tone to the face</translation>
    </message>
    <message>
        <source>Màu da hồng hào</source>
        <translation>Rosy skin</translation>
    </message>
    <message>
        <source>Khuôn mặt</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Răng</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>Xoá khuyết điểm</source>
        <translation>Blemish removal</translation>
    </message>
    <message>
        <source>Tinh chỉnh khuôn mặt</source>
        <translation>Face refinements</translation>
    </message>
    <message>
        <source>AI xoá mụn · thâm · nốt ruồi (thử nghiệm)</source>
        <translation>AI removes acne · dark spots · moles (experimental)</translation>
    </message>
    <message>
        <source>Giảm độ bóng khuôn mặt</source>
        <translation>Reduce facial shine</translation>
    </message>
    <message>
        <source>Loại bỏ bọng mắt</source>
        <translation>Remove eye bags</translation>
    </message>
    <message>
        <source>Nếp nhăn mặt</source>
        <translation>Facial wrinkles</translation>
    </message>
    <message>
        <source>Xoá nếp nhăn trên trán</source>
        <translation>Forehead wrinkles</translation>
    </message>
    <message>
        <source>Nếp nhăn giữa lông mày</source>
        <translation>Frown lines</translation>
    </message>
    <message>
        <source>Xoá nếp nhăn vùng mắt</source>
        <translation>Crow&apos;s feet</translation>
    </message>
    <message>
        <source>Xoá rãnh cười</source>
        <translation>Smile lines</translation>
    </message>
    <message>
        <source>Nếp nhăn quanh miệng</source>
        <translation>Lines around the mouth</translation>
    </message>
    <message>
        <source>Tinh chỉnh cơ thể</source>
        <translation>Body refinements</translation>
    </message>
    <message>
        <source>Xoá nếp nhăn cổ</source>
        <translation>Neck wrinkles</translation>
    </message>
    <message>
        <source>Loại bỏ mỡ nách</source>
        <translation>Underarm smoothing</translation>
    </message>
    <message>
        <source>Điều chỉnh da</source>
        <translation>Skin adjustments</translation>
    </message>
    <message>
        <source>Độ bóng</source>
        <translation>Shine</translation>
    </message>
    <message>
        <source>Kết cấu vân (giữ lỗ chân lông)</source>
        <translation>Texture (keeps pores)</translation>
    </message>
    <message>
        <source>Làm mịn kiểu dodge &amp; burn (giữ lỗ chân lông)</source>
        <translation>Dodge &amp; burn smoothing (keeps pores)</translation>
    </message>
    <message>
        <source>Màu da</source>
        <translation>Skin tone</translation>
    </message>
    <message>
        <source>Mức chuyển tông</source>
        <translation>Tone shift amount</translation>
    </message>
    <message>
        <source>Độ ấm màu da</source>
        <translation>Skin warmth</translation>
    </message>
    <message>
        <source>Làm sáng khuôn mặt</source>
        <translation>Brighten face</translation>
    </message>
    <message>
        <source>Không thấy bàn tay trong ảnh.</source>
        <translation>No hands found in the photo.</translation>
    </message>
    <message>
        <source>Nửa thân trên</source>
        <translation>Upper body</translation>
    </message>
    <message>
        <source>Thon cánh tay</source>
        <translation>Slim arms</translation>
    </message>
    <message>
        <source>Thon cổ</source>
        <translation>Slim neck</translation>
    </message>
    <message>
        <source>Chân</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Kéo dài (cả ảnh)</source>
        <translation>Lengthen (whole photo)</translation>
    </message>
    <message>
        <source>Kéo giãn cả dải ngang của ảnh: người đứng cùng hàng cũng dài theo.</source>
        <translation>Stretches a whole horizontal band of the photo: people standing in the same row get longer too.</translation>
    </message>
    <message>
        <source>Chiều dài cổ</source>
        <translation>Neck length</translation>
    </message>
    <message>
        <source>Kéo dài chân / chiều cao cần thấy hông và phần lớn chân (không cần thấy bàn chân).</source>
        <translation>Lengthening legs / height needs the hips and most of the legs in view (the feet are not needed).</translation>
    </message>
    <message>
        <source>Hiệu chuẩn màu</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Sắc thái vùng tối</source>
        <translation>Shadows tint</translation>
    </message>
    <message>
        <source>Đỏ gốc</source>
        <translation>Red primary</translation>
    </message>
    <message>
        <source>Lục gốc</source>
        <translation>Green primary</translation>
    </message>
    <message>
        <source>Lam gốc</source>
        <translation>Blue primary</translation>
    </message>
    <message>
        <source>Sắc độ</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Bão hòa</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Trung tính</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Toàn ảnh</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Độ sáng</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>3 vòng</source>
        <translation>3-way</translation>
    </message>
    <message>
        <source>Hoà trộn</source>
        <translation>Blending</translation>
    </message>
    <message>
        <source>Cân bằng</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Tỉ lệ khung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Xoay &amp; lật</source>
        <translation>Rotate &amp; flip</translation>
    </message>
    <message>
        <source>Góc xoay</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Biến đổi</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Dọc</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ngang</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Tỉ lệ (kéo dãn)</source>
        <translation>Aspect (stretch)</translation>
    </message>
    <message>
        <source>Lệch X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Lệch Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Đường cong (Curves)</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Tự động sáng &amp; màu — bấm lần nữa để tắt</source>
        <translation>Auto light &amp; colour — click again to turn it off</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa sang ảnh khác… (tích chọn ảnh)</source>
        <translation>Sync edits to other photos… (tick the photos)</translation>
    </message>
    <message>
        <source>Điểm giữa</source>
        <translation>Midpoint</translation>
    </message>
    <message>
        <source>Độ tròn</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Độ mềm</source>
        <translation>Feather</translation>
    </message>
    <message>
        <source>Giữ vùng sáng</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>Toả sáng (glow)</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Halation (viền đỏ phim)</source>
        <translation>Halation (film red fringe)</translation>
    </message>
    <message>
        <source>Hạt film (grain)</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Cỡ hạt</source>
        <translation>Grain size</translation>
    </message>
    <message>
        <source>Độ thô</source>
        <translation>Roughness</translation>
    </message>
    <message>
        <source>Kéo hai vạch trên ảnh để chọn phạm vi kéo giãn (thường từ eo hoặc hông tới mắt cá), rồi kéo thanh trượt. Bật “Giữ khuôn mặt” để đầu và mặt không bị bẹp.</source>
        <translation>Drag the two lines on the photo to set the range to stretch (usually from the waist or hips to the ankles), then drag the slider. Turn on “Protect face” so the head and face are not squashed.</translation>
    </message>
    <message>
        <source>Kéo giãn</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Hiệu chỉnh ống kính</source>
        <translation>Lens corrections</translation>
    </message>
    <message>
        <source>Méo hình (gối ↔ thùng)</source>
        <translation>Distortion (pincushion ↔ barrel)</translation>
    </message>
    <message>
        <source>Xoá viền màu tím / xanh</source>
        <translation>Remove purple / green fringing</translation>
    </message>
    <message>
        <source>Bù tối góc ống kính</source>
        <translation>Lens vignetting</translation>
    </message>
    <message>
        <source>Mức</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Kéo trên ảnh để bóp eo, gọn tay, chỉnh dáng. “Đẩy”: phần ảnh dưới cọ đi theo tay. Phình, thu, xoáy, làm mượt: giữ chuột tại chỗ để tác dụng tiếp. Dùng cọ lớn và kéo nhẹ nhiều lần để đường cong mượt.</source>
        <translation>Drag on the photo to slim a waist, trim arms or reshape. “Push”: the picture under the brush follows your hand. Bloat, pucker, twirl and smooth keep working while you hold the mouse still. Use a large brush and several light strokes for smooth curves.</translation>
    </message>
    <message>
        <source>Cỡ cọ</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Lực</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Mật độ</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Tạo mặt nạ mới</source>
        <translation>Create a new mask</translation>
    </message>
    <message>
        <source>AI tự tách người, bầu trời, nền, da mặt, tóc, mắt, môi. Cọ, chuyển sắc và chọn màu vẽ trực tiếp trên ảnh.</source>
        <translation>AI separates people, sky, background, face skin, hair, eyes and lips. Brushes, gradients and colour picks are drawn right on the photo.</translation>
    </message>
    <message>
        <source>Cường độ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Trái</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Phải</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Độ đậm</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Tô lên ảnh để thêm vùng. “Tự dò viền” chỉ tô vào màu giống chỗ tâm cọ đi qua, dừng ở mép tóc, áo, trời.</source>
        <translation>Paint on the photo to add to the area. “Auto Mask” only paints colours like the one under the brush centre, stopping at the edges of hair, clothes and sky.</translation>
    </message>
    <message>
        <source>Độ mềm viền</source>
        <translation>Feather</translation>
    </message>
    <message>
        <source>Lưu lượng</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Kéo trên ảnh để vẽ chuyển sắc mới. Chấm đặc: chỗ đủ hiệu ứng; chấm rỗng: chỗ hết hiệu ứng; kéo chấm giữa để dời cả dải.</source>
        <translation>Drag on the photo to draw a new gradient. Solid dot: full effect; hollow dot: no effect; drag the middle dot to move the whole band.</translation>
    </message>
    <message>
        <source>Kéo trên ảnh để vẽ vòng mới. Kéo chấm giữa để dời, chấm ở mép để đổi cỡ.</source>
        <translation>Drag on the photo to draw a new ellipse. Drag the middle dot to move it and the edge dots to resize it.</translation>
    </message>
    <message>
        <source>Bề rộng</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Chạm vào ảnh để chọn màu.</source>
        <translation>Tap the photo to pick a colour.</translation>
    </message>
    <message>
        <source>Phạm vi màu</source>
        <translation>Colour range</translation>
    </message>
    <message>
        <source>Chọn vùng theo độ sáng: 0 = đen, 100 = trắng.</source>
        <translation>Selects by brightness: 0 = black, 100 = white.</translation>
    </message>
    <message>
        <source>Từ</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Đến</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Bầu trời được dò theo màu (trời xanh, trời mây). Có thể dùng Bớt › Cọ để sửa chỗ sai.</source>
        <translation>The sky is found by colour (blue or cloudy sky). Use Subtract › Brush to fix any mistakes.</translation>
    </message>
    <message>
        <source>Dịch sắc độ</source>
        <translation>Hue shift</translation>
    </message>
    <message>
        <source>Dịch bão hòa</source>
        <translation>Saturation shift</translation>
    </message>
    <message>
        <source>Dịch độ sáng</source>
        <translation>Luminance shift</translation>
    </message>
    <message>
        <source>Phạm vi</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Mức độ</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Độ tương phản</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Mức áp dụng</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Chọn (P) — bấm lần nữa để bỏ</source>
        <translation>Pick (P) — click again to clear</translation>
    </message>
    <message>
        <source>Loại (X) — bấm lần nữa để bỏ</source>
        <translation>Reject (X) — click again to clear</translation>
    </message>
    <message>
        <source>Xoá vết thủ công</source>
        <translation>Manual spot removal</translation>
    </message>
    <message>
        <source>Bấm vào mụn, nốt để xoá một chấm; kéo cọ dọc vết xước, sợi tóc, dây điện hoặc tô kín vật cần xoá. AI tự lấp lại từ vùng xung quanh. Vết vừa xoá được chọn: chỉnh cỡ, độ mềm hoặc phím Delete để bỏ.</source>
        <translation>Click a spot or blemish to remove it; brush along a scratch, stray hair or power line, or paint over whatever should go. AI fills it in from the surroundings. The spot just removed stays selected: change its size or feather, or press Delete to undo it.</translation>
    </message>
    <message>
        <source>Độ nhạy</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Vết đang chọn</source>
        <translation>Selected spot</translation>
    </message>
    <message>
        <source>Cỡ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Mức thay trời</source>
        <translation>Sky replacement amount</translation>
    </message>
    <message>
        <source>Khung đã đặt sẵn quanh eo: bấm chỗ khác (tay, đùi…) để dời nó tới đó, kéo các nút ở cạnh để chỉnh rộng / dài, nút ở góc để xoay, rồi kéo thanh trượt.</source>
        <translation>The frame starts around the waist: click elsewhere (an arm, a thigh…) to move it there, drag the side handles to change its width / length and the corner handle to rotate it, then drag the slider.</translation>
    </message>
    <message>
        <source>Mức thon</source>
        <translation>Slimming</translation>
    </message>
    <message>
        <source>Chỉ ảnh sau · giữ Space để xem ảnh gốc</source>
        <translation>After only · hold Space to see the original</translation>
    </message>
    <message>
        <source>So sánh kéo trượt</source>
        <translation>Split comparison</translation>
    </message>
    <message>
        <source>Trước | Sau cạnh nhau</source>
        <translation>Before | After side by side</translation>
    </message>
    <message>
        <source>Phóng to</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Vòng tròn đã đặt sẵn: bấm chỗ khác trên ảnh để dời nó tới đó, kéo nút để đổi cỡ, rồi kéo thanh trượt: sang phải phóng to, sang trái thu nhỏ.</source>
        <translation>The circle is already placed: click elsewhere in the photo to move it there, drag its handle to resize it, then drag the slider: right enlarges, left shrinks.</translation>
    </message>
    <message numerus="yes">
        <source>Xuất xong, %n ảnh lỗi</source>
        <translation>
            <numerusform>Export finished, %n photo failed</numerusform>
            <numerusform>Export finished, %n photos failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã xuất %n ảnh</source>
        <translation>
            <numerusform>Exported %n photo</numerusform>
            <numerusform>Exported %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang dựng ảnh</source>
        <translation>Rendering the photo</translation>
    </message>
    <message>
        <source>Đang đọc &amp; phân tích ảnh (AI)</source>
        <translation>Reading &amp; analysing the photo (AI)</translation>
    </message>
    <message>
        <source>Đang dựng ảnh cỡ gốc với các chỉnh sửa</source>
        <translation>Rendering the full-size photo with its edits</translation>
    </message>
    <message>
        <source>Đang dừng…</source>
        <translation>Stopping…</translation>
    </message>
    <message>
        <source>Tài khoản Google</source>
        <translation>Google account</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ đăng nhập Google</source>
        <translation>Could not open the Google sign-in window</translation>
    </message>
    <message>
        <source>Phản hồi của Google không hợp lệ</source>
        <translation>Google sent an invalid response</translation>
    </message>
    <message>
        <source>Google chặn quyền: tài khoản chưa có trong danh sách người thử của Velmora (Google Cloud → Google Auth Platform → Audience → Test users), hoặc bạn đã bấm Huỷ.</source>
        <translation>Google blocked access: the account is not on Velmora&apos;s list of test users (Google Cloud → Google Auth Platform → Audience → Test users), or you clicked Cancel.</translation>
    </message>
    <message>
        <source>Google không cấp quyền tải ảnh lên</source>
        <translation>Google did not grant permission to upload photos</translation>
    </message>
    <message>
        <source>Bạn chưa cho phép Velmora lưu ảnh vào Google Drive</source>
        <translation>You have not allowed Velmora to save photos to Google Drive</translation>
    </message>
    <message>
        <source>Bạn chưa cho phép Velmora thêm ảnh vào Google Photos</source>
        <translation>You have not allowed Velmora to add photos to Google Photos</translation>
    </message>
    <message>
        <source>Google từ chối cấp quyền: </source>
        <translation>Google refused access: </translation>
    </message>
    <message>
        <source>Chưa kết nối Google Drive</source>
        <translation>Google Drive is not connected</translation>
    </message>
    <message>
        <source>Kết nối Google Drive đã hết hạn — hãy kết nối lại</source>
        <translation>The Google Drive connection has expired — please reconnect</translation>
    </message>
    <message>
        <source>Không gia hạn được kết nối Google Drive</source>
        <translation>Could not renew the Google Drive connection</translation>
    </message>
    <message>
        <source>Không đọc được tệp %@ (đã bị xoá hoặc di chuyển?)</source>
        <translation>Could not read the file %@ (deleted or moved?)</translation>
    </message>
    <message>
        <source>Google Drive không nhận ảnh</source>
        <translation>Google Drive did not accept the photo</translation>
    </message>
    <message>
        <source>đang thử lại</source>
        <translation>retrying</translation>
    </message>
    <message numerus="yes">
        <source>Google Drive: không tải được %n ảnh (%@)</source>
        <translation>
            <numerusform>Google Drive: could not upload %n photo (%@)</numerusform>
            <numerusform>Google Drive: could not upload %n photos (%@)</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang tải ảnh %lld/%lld: %@</source>
        <translation>Uploading photo %lld of %lld: %@</translation>
    </message>
    <message>
        <source>Đang chuẩn bị album “%@”…</source>
        <translation>Preparing the album “%@”…</translation>
    </message>
    <message>
        <source>Đang chuẩn bị thư mục “%@”…</source>
        <translation>Preparing the folder “%@”…</translation>
    </message>
    <message>
        <source>Google Photos đang giới hạn lượt tải, thử lại sau</source>
        <translation>Google Photos is limiting uploads; try again later</translation>
    </message>
    <message>
        <source>Photos Library API chưa được bật cho Velmora trên Google Cloud (APIs &amp; Services → Library → Photos Library API → Enable)</source>
        <translation>The Photos Library API is not enabled for Velmora on Google Cloud (APIs &amp; Services → Library → Photos Library API → Enable)</translation>
    </message>
    <message>
        <source>Chưa có quyền thêm ảnh vào Google Photos — bấm Kết nối lại và cho phép</source>
        <translation>No permission to add photos to Google Photos — click Reconnect and allow it</translation>
    </message>
    <message>
        <source>Google Drive đang giới hạn lượt tải, thử lại sau</source>
        <translation>Google Drive is limiting uploads; try again later</translation>
    </message>
    <message>
        <source>Google Drive API chưa được bật cho Velmora trên Google Cloud (APIs &amp; Services → Library → Google Drive API → Enable)</source>
        <translation>The Google Drive API is not enabled for Velmora on Google Cloud (APIs &amp; Services → Library → Google Drive API → Enable)</translation>
    </message>
    <message>
        <source>Google Drive của bạn đã đầy — dọn bớt hoặc mua thêm dung lượng Google One, rồi bấm Thử lại</source>
        <translation>Your Google Drive is full — free up space or buy more Google One storage, then click Try Again</translation>
    </message>
    <message>
        <source>Google Drive từ chối quyền (kết nối lại và cho phép lưu ảnh)</source>
        <translation>Google Drive refused access (reconnect and allow saving photos)</translation>
    </message>
    <message>
        <source>Google Drive lỗi %lld</source>
        <translation>Google Drive error %lld</translation>
    </message>
    <message>
        <source>Không tìm thấy đường thẳng để cân bằng</source>
        <translation>No straight lines found to level on</translation>
    </message>
    <message>
        <source>Ảnh đã thẳng</source>
        <translation>The photo is already level</translation>
    </message>
    <message>
        <source>Đã cân bằng: xoay %@°</source>
        <translation>Levelled: rotated %@°</translation>
    </message>
    <message>
        <source>Không kết nối được máy chủ AI — kiểm tra mạng</source>
        <translation>Could not reach the AI server — check your network</translation>
    </message>
    <message>
        <source>Không đọc được ảnh</source>
        <translation>Could not read the photo</translation>
    </message>
    <message>
        <source>AI trả về ảnh không đọc được</source>
        <translation>The AI returned an unreadable image</translation>
    </message>
    <message>
        <source>Không lưu được kết quả AI</source>
        <translation>Could not save the AI result</translation>
    </message>
    <message>
        <source>Đã thay trời bằng AI</source>
        <translation>Sky replaced with AI</translation>
    </message>
    <message>
        <source>AI không tìm thấy bầu trời trong ảnh này</source>
        <translation>AI found no sky in this photo</translation>
    </message>
    <message>
        <source>Đã làm mịn da AI %lld/%lld khuôn mặt — %@</source>
        <translation>AI skin smoothing done on %lld of %lld faces — %@</translation>
    </message>
    <message>
        <source>Đã làm mịn da bằng AI</source>
        <translation>Skin smoothed with AI</translation>
    </message>
    <message>
        <source>AI chưa xử lý được ảnh này</source>
        <translation>AI could not process this photo</translation>
    </message>
    <message>
        <source>Đăng nhập để dùng AI</source>
        <translation>Sign in to use AI</translation>
    </message>
    <message>
        <source>Không thấy khuôn mặt trong ảnh</source>
        <translation>No faces found in the photo</translation>
    </message>
    <message>
        <source>Chọn một kiểu trời trước</source>
        <translation>Choose a sky first</translation>
    </message>
    <message>
        <source>Đang đo màu ảnh mẫu…</source>
        <translation>Measuring the reference photo&apos;s colour…</translation>
    </message>
    <message>
        <source>Đồng bộ màu %lld/%lld…</source>
        <translation>Matching colour %lld of %lld…</translation>
    </message>
    <message>
        <source>Mặt nạ %lld</source>
        <translation>Mask %lld</translation>
    </message>
    <message>
        <source>%@ (bản sao)</source>
        <translation>%@ (copy)</translation>
    </message>
    <message>
        <source>Chọn</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Chọn ảnh nền</source>
        <translation>Choose a background image</translation>
    </message>
    <message>
        <source>Tên tập tin gốc</source>
        <translation>Original file name</translation>
    </message>
    <message>
        <source>Tên phiên_Số thứ tự</source>
        <translation>Session name_Number</translation>
    </message>
    <message>
        <source>Ngày_Số thứ tự</source>
        <translation>Date_Number</translation>
    </message>
    <message>
        <source>Tên phiên_Tên gốc</source>
        <translation>Session name_Original name</translation>
    </message>
    <message>
        <source>Thư viện ảnh “%1” đang được một cửa sổ Velmora Photo khác mở; thay đổi ở đây sẽ không được lưu.</source>
        <translation>The photo library “%1” is open in another Velmora Photo window; changes made here will not be saved.</translation>
    </message>
    <message>
        <source>Đã sao chép: %@ — chọn ảnh rồi %@ để dán</source>
        <translation>Copied: %@ — select photos, then press %@ to paste</translation>
    </message>
    <message>
        <source>Chưa sao chép chỉnh sửa nào — mở một ảnh rồi bấm %@</source>
        <translation>No edits copied yet — open a photo, then press %@</translation>
    </message>
    <message numerus="yes">
        <source>Đã dán (%@) cho %n ảnh</source>
        <translation>
            <numerusform>Pasted (%@) onto %n photo</numerusform>
            <numerusform>Pasted (%@) onto %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã đồng bộ %@ cho %n ảnh</source>
        <translation>
            <numerusform>Synced %@ to %n photo</numerusform>
            <numerusform>Synced %@ to %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã đặt lại “%@” cho %n ảnh</source>
        <translation>
            <numerusform>Reset “%@” for %n photo</numerusform>
            <numerusform>Reset “%@” for %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Chọn thư mục xuất</source>
        <translation>Choose the export folder</translation>
    </message>
    <message>
        <source>Ảnh khác</source>
        <translation>Other photos</translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh lên Google Photos</source>
        <translation>
            <numerusform>Uploading %n photo to Google Photos</numerusform>
            <numerusform>Uploading %n photos to Google Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Chưa kết nối Google Photos — ảnh đã xuất nhưng chưa tải lên</source>
        <translation>Google Photos is not connected — the photos were exported but not uploaded</translation>
    </message>
    <message>
        <source>Chỉ ảnh trong một dự án mới tải lên Nimbra được</source>
        <translation>Only photos in a project can be uploaded to Nimbra</translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh đã chỉnh lên Nimbra</source>
        <translation>
            <numerusform>Uploading %n edited photo to Nimbra</numerusform>
            <numerusform>Uploading %n edited photos to Nimbra</numerusform>
        </translation>
    </message>
    <message>
        <source>Chưa kết nối Google Drive — ảnh đã xuất nhưng chưa tải lên</source>
        <translation>Google Drive is not connected — the photos were exported but not uploaded</translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh lên Google Drive</source>
        <translation>
            <numerusform>Uploading %n photo to Google Drive</numerusform>
            <numerusform>Uploading %n photos to Google Drive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Không chép được %n ảnh vào thư viện</source>
        <translation>
            <numerusform>Could not copy %n photo into the library</numerusform>
            <numerusform>Could not copy %n photos into the library</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã nhập %n ảnh</source>
        <translation>
            <numerusform>Imported %n photo</numerusform>
            <numerusform>Imported %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh không chép được</source>
        <translation>
            <numerusform>%n photo could not be copied</numerusform>
            <numerusform>%n photos could not be copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đã có sẵn</source>
        <translation>
            <numerusform>%n photo was already there</numerusform>
            <numerusform>%n photos were already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n phiên cũ vào thư viện</source>
        <translation>
            <numerusform>Moved %n earlier session into the library</numerusform>
            <numerusform>Moved %n earlier sessions into the library</numerusform>
        </translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Chọn file preset</source>
        <translation>Choose preset files</translation>
    </message>
    <message numerus="yes">
        <source>Đã thêm %n ảnh vào “%@”</source>
        <translation>
            <numerusform>Added %n photo to “%@”</numerusform>
            <numerusform>Added %n photos to “%@”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Áp preset “%@” cho %n ảnh</source>
        <translation>
            <numerusform>Applied the preset “%@” to %n photo</numerusform>
            <numerusform>Applied the preset “%@” to %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã bỏ preset cho %n ảnh</source>
        <translation>
            <numerusform>Removed the preset from %n photo</numerusform>
            <numerusform>Removed the preset from %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã nhập %n preset</source>
        <translation>
            <numerusform>Imported %n preset</numerusform>
            <numerusform>Imported %n presets</numerusform>
        </translation>
    </message>
    <message>
        <source>Chọn ảnh, video, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)</source>
        <translation>Choose photos, videos, folders, or both (hold %@ to choose several)</translation>
    </message>
    <message>
        <source>Chọn ảnh, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)</source>
        <translation>Choose photos, folders, or both (hold %@ to choose several)</translation>
    </message>
    <message numerus="yes">
        <source>Thư mục của %n dự án đã bị xóa khỏi ổ đĩa</source>
        <translation>
            <numerusform>The folder of %n project was deleted from the disk</numerusform>
            <numerusform>The folders of %n projects were deleted from the disk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gom %n ảnh thành %@ theo thư mục</source>
        <translation>
            <numerusform>Grouped %n photo into %@ by folder</numerusform>
            <numerusform>Grouped %n photos into %@ by folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dự án</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã dùng JPEG cho %n ảnh</source>
        <translation>
            <numerusform>Using the JPEG for %n photo</numerusform>
            <numerusform>Using the JPEG for %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã dùng RAW cho %n ảnh</source>
        <translation>
            <numerusform>Using the RAW for %n photo</numerusform>
            <numerusform>Using the RAW for %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n dự án?</source>
        <translation>
            <numerusform>Delete %n project?</numerusform>
            <numerusform>Delete %n projects?</numerusform>
        </translation>
    </message>
    <message>
        <source>Dự án “%@” đang live — vẫn xoá?</source>
        <translation>The project “%@” is live — delete it anyway?</translation>
    </message>
    <message>
        <source>Xóa dự án “%@”?</source>
        <translation>Delete the project “%@”?</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh và các chỉnh sửa vào Thùng rác, khôi phục được trong 30 ngày. File ảnh gốc trên ổ đĩa vẫn giữ nguyên.</source>
        <translation>
            <numerusform>%n photo and its edits go to the Trash and can be restored for 30 days. The original file on the disk stays where it is.</numerusform>
            <numerusform>%n photos and their edits go to the Trash and can be restored for 30 days. The original files on the disk stay where they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dự án đang gửi ảnh live cho khách: ảnh chụp tiếp sẽ không lên album nữa. Album trên Nimbra vẫn còn, khách vẫn xem được ảnh đã gửi.</source>
        <translation>The project is sending photos live to the client: new shots will no longer reach the album. The Nimbra album stays, and the client can still see the photos already sent.</translation>
    </message>
    <message>
        <source>Xóa album “%@”?</source>
        <translation>Delete the album “%@”?</translation>
    </message>
    <message>
        <source>Ảnh trong album vẫn còn trong thư viện và trên ổ đĩa.</source>
        <translation>The album&apos;s photos stay in the library and on the disk.</translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n ảnh và file gốc?</source>
        <translation>
            <numerusform>Delete %n photo and its original file?</numerusform>
            <numerusform>Delete %n photos and their original files?</numerusform>
        </translation>
    </message>
    <message>
        <source>Ảnh và file gốc vào Thùng rác của Velmora, khôi phục được trong 30 ngày (sau đó file bị xóa hẳn).</source>
        <translation>The photos and their original files go to the Velmora Trash and can be restored for 30 days (after that the files are deleted for good).</translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n ảnh khỏi thư viện?</source>
        <translation>
            <numerusform>Remove %n photo from the library?</numerusform>
            <numerusform>Remove %n photos from the library?</numerusform>
        </translation>
    </message>
    <message>
        <source>File gốc vẫn giữ nguyên trên ổ đĩa.</source>
        <translation>The original files stay on the disk.</translation>
    </message>
    <message numerus="yes">
        <source>Xóa hẳn %n ảnh đã bị xóa?</source>
        <translation>
            <numerusform>Permanently remove %n deleted photo?</numerusform>
            <numerusform>Permanently remove %n deleted photos?</numerusform>
        </translation>
    </message>
    <message>
        <source>File của các ảnh này không còn trên ổ đĩa. Ảnh và chỉnh sửa bị xóa hẳn khỏi thư viện, không vào Thùng rác.</source>
        <translation>The files of these photos are no longer on the disk. The photos and their edits are removed from the library for good, without going to the Trash.</translation>
    </message>
    <message>
        <source>Xóa hẳn</source>
        <translation>Delete for Good</translation>
    </message>
    <message>
        <source>Đã chuyển “%@” vào Thùng rác</source>
        <translation>Moved “%@” to the Trash</translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n mục vào Thùng rác</source>
        <translation>
            <numerusform>Moved %n item to the Trash</numerusform>
            <numerusform>Moved %n items to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã khôi phục %n mục</source>
        <translation>
            <numerusform>Restored %n item</numerusform>
            <numerusform>Restored %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Không khôi phục được “%@”: ảnh của snapshot không còn trong thư viện.</source>
        <translation>Could not restore “%@”: the snapshot&apos;s photo is no longer in the library.</translation>
    </message>
    <message numerus="yes">
        <source>Đã khôi phục “%@” · %n file không về được chỗ cũ, vẫn nằm trong thư mục Thùng rác</source>
        <translation>
            <numerusform>Restored “%@” · %n file could not go back and is still in the Trash folder</numerusform>
            <numerusform>Restored “%@” · %n files could not go back and are still in the Trash folder</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã khôi phục “%@”</source>
        <translation>Restored “%@”</translation>
    </message>
    <message numerus="yes">
        <source>Có %n thư mục trong Thùng rác không thuộc mục nào; đã giữ nguyên tại “%@”.</source>
        <translation>
            <numerusform>%n folder in the Trash belongs to no item; it was left in “%@”.</numerusform>
            <numerusform>%n folders in the Trash belong to no item; they were left in “%@”.</numerusform>
        </translation>
    </message>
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
        <translation>Import Photos / Folder…</translation>
    </message>
    <message numerus="yes">
        <source>Đã xóa hẳn %n ảnh đã bị xóa khỏi ổ đĩa</source>
        <translation>
            <numerusform>Permanently removed %n photo deleted from the disk</numerusform>
            <numerusform>Permanently removed %n photos deleted from the disk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Không chuyển được %n file vào Thùng rác; file vẫn nằm ở chỗ cũ.</source>
        <translation>
            <numerusform>Could not move %n file to the Trash; it is still where it was.</numerusform>
            <numerusform>Could not move %n files to the Trash; they are still where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đang cập nhật %n ảnh đã chỉnh lại</source>
        <translation>
            <numerusform>Updating %n re-edited photo</numerusform>
            <numerusform>Updating %n re-edited photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Tổng quan bộ ảnh</source>
        <translation>Collection Overview</translation>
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
        <source>Ảnh đã chọn</source>
        <translation>Picked Photos</translation>
    </message>
    <message>
        <source>Chụp có dây</source>
        <translation>Tethered</translation>
    </message>
    <message>
        <source>Ảnh bị loại</source>
        <translation>Rejected Photos</translation>
    </message>
    <message>
        <source>Ảnh chưa thuộc dự án</source>
        <translation>Photos without a project</translation>
    </message>
    <message>
        <source>Nạp bộ xử lý ảnh và mô hình AI</source>
        <translation>Loading the image engine and AI models</translation>
    </message>
    <message>
        <source>Phân tích ảnh mẫu</source>
        <translation>Analysing a sample photo</translation>
    </message>
    <message>
        <source>Chuẩn bị công cụ làm đẹp</source>
        <translation>Preparing the retouching tools</translation>
    </message>
    <message>
        <source>chưa chỉnh</source>
        <translation>no adjustments</translation>
    </message>
    <message>
        <source>Bật live view…</source>
        <translation>Starting live view…</translation>
    </message>
    <message>
        <source>Máy ảnh không bật được live view (%@). Xoay núm về chế độ chụp ảnh rồi thử lại.</source>
        <translation>The camera could not start live view (%@). Turn the dial to a photo mode and try again.</translation>
    </message>
    <message>
        <source>khung hình không có ảnh JPEG</source>
        <translation>the frame holds no JPEG image</translation>
    </message>
    <message>
        <source>Máy ảnh không gửi hình live view qua cáp. Bật chế độ điều khiển từ máy tính (PC Remote / Tether) trên máy rồi thử lại.</source>
        <translation>The camera sends no live view over the cable. Turn on computer control (PC Remote / Tether) on the camera and try again.</translation>
    </message>
    <message>
        <source>Live view dừng: %@</source>
        <translation>Live view stopped: %@</translation>
    </message>
    <message>
        <source>Máy ảnh này chưa quay được từ app.</source>
        <translation>This camera cannot record video from the app yet.</translation>
    </message>
    <message>
        <source>Máy ảnh không bắt đầu quay (%@). Xoay núm sang chế độ quay phim, kiểm tra thẻ nhớ rồi thử lại.</source>
        <translation>The camera did not start recording (%@). Turn the dial to movie mode, check the memory card and try again.</translation>
    </message>
    <message>
        <source>MENU › Cài đặt › IN/OUT › USB › Chế độ USB = PC(Tether).</source>
        <translation>MENU › Setup › IN/OUT › USB › USB Mode = PC(Tether).</translation>
    </message>
    <message>
        <source>Tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được qua USB (khi đang bật, cổng USB có thể bị khóa).</source>
        <translation>Turn off Wi-Fi/Bluetooth on the camera if it will not connect over USB (while they are on, the USB port may be locked).</translation>
    </message>
    <message>
        <source>Tắt Wi-Fi/Bluetooth (SnapBridge) trên máy nếu không kết nối được qua USB.</source>
        <translation>Turn off Wi-Fi/Bluetooth (SnapBridge) on the camera if it will not connect over USB.</translation>
    </message>
    <message>
        <source>MENU › Mạng › Kết nối USB = PC Remote (Điều khiển từ xa PC).</source>
        <translation>MENU › Network › USB Connection = PC Remote.</translation>
    </message>
    <message>
        <source>Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether USB tự động.</source>
        <translation>Settings › Connection › PC Connection Mode = USB Tether Shooting Auto.</translation>
    </message>
    <message>
        <source>Khi cắm cáp, chọn chế độ USB có biểu tượng máy tính + máy ảnh (Tether / RAW·Control).</source>
        <translation>When you plug in the cable, choose the USB mode with the computer + camera icon (Tether / RAW·Control).</translation>
    </message>
    <message>
        <source>PTP chuẩn</source>
        <translation>Standard PTP</translation>
    </message>
    <message>
        <source>Khóa</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Chân dung đêm</source>
        <translation>Night portrait</translation>
    </message>
    <message>
        <source>Cận cảnh</source>
        <translation>Close-up</translation>
    </message>
    <message>
        <source>Tắt flash</source>
        <translation>Flash off</translation>
    </message>
    <message>
        <source>A+ (tự động)</source>
        <translation>A+ (auto)</translation>
    </message>
    <message>
        <source>Tùy chỉnh</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Nhiệt độ màu</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Tùy chỉnh 2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>Tùy chỉnh 3</source>
        <translation>Custom 3</translation>
    </message>
    <message>
        <source>Tùy chỉnh 4</source>
        <translation>Custom 4</translation>
    </message>
    <message>
        <source>Tùy chỉnh 5</source>
        <translation>Custom 5</translation>
    </message>
    <message>
        <source>AWB trắng</source>
        <translation>AWB white</translation>
    </message>
    <message>
        <source>Đơn</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Liên tục</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Liên tục nhanh</source>
        <translation>Continuous high</translation>
    </message>
    <message>
        <source>Liên tục chậm</source>
        <translation>Continuous low</translation>
    </message>
    <message>
        <source>Đơn (im lặng)</source>
        <translation>Single (silent)</translation>
    </message>
    <message>
        <source>Hẹn giờ liên tục</source>
        <translation>Self-timer, continuous</translation>
    </message>
    <message>
        <source>Hẹn giờ 10 s</source>
        <translation>Self-timer 10 s</translation>
    </message>
    <message>
        <source>Hẹn giờ 2 s</source>
        <translation>Self-timer 2 s</translation>
    </message>
    <message>
        <source>Liên tục siêu nhanh</source>
        <translation>Continuous super high</translation>
    </message>
    <message>
        <source>Đơn im lặng</source>
        <translation>Single silent</translation>
    </message>
    <message>
        <source>Liên tục im lặng</source>
        <translation>Continuous silent</translation>
    </message>
    <message>
        <source>Im lặng nhanh</source>
        <translation>Silent high</translation>
    </message>
    <message>
        <source>Im lặng chậm</source>
        <translation>Silent low</translation>
    </message>
    <message>
        <source>Yếu</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>loại %lld</source>
        <translation>type %lld</translation>
    </message>
    <message>
        <source>Tải %@ lỗi: %@</source>
        <translation>Download of %@ failed: %@</translation>
    </message>
    <message>
        <source>Huỳnh quang 1</source>
        <translation>Fluorescent 1</translation>
    </message>
    <message>
        <source>Huỳnh quang 2</source>
        <translation>Fluorescent 2</translation>
    </message>
    <message>
        <source>Huỳnh quang 3</source>
        <translation>Fluorescent 3</translation>
    </message>
    <message>
        <source>Dưới nước</source>
        <translation>Underwater</translation>
    </message>
    <message>
        <source>Tùy chỉnh 1</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>AWB ưu tiên trắng</source>
        <translation>AWB white priority</translation>
    </message>
    <message>
        <source>AWB ưu tiên không khí</source>
        <translation>AWB ambience priority</translation>
    </message>
    <message>
        <source>Chế độ chụp</source>
        <translation>Shooting mode</translation>
    </message>
    <message>
        <source>Chế độ màn trập</source>
        <translation>Shutter mode</translation>
    </message>
    <message>
        <source>Chất lượng ảnh</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <source>Trập cơ</source>
        <translation>Mechanical shutter</translation>
    </message>
    <message>
        <source>Trập điện tử</source>
        <translation>Electronic shutter</translation>
    </message>
    <message>
        <source>Máy Canon đang kết nối — có máy (như EOS RP) mất tới 1 phút.</source>
        <translation>The Canon camera is connecting — some (such as the EOS RP) take up to a minute.</translation>
    </message>
    <message>
        <source>Máy này khóa nút khi nối máy tính (Canon thiết kế vậy) — chụp và chỉnh thông số từ app. Rút cáp để dùng nút trên máy.</source>
        <translation>This camera locks its buttons while connected to a computer (Canon&apos;s design) — shoot and change settings from the app. Unplug the cable to use the camera&apos;s buttons.</translation>
    </message>
    <message>
        <source>Bỏ qua %@ (không thuộc loại file cần nhập, hoặc đã có)</source>
        <translation>Skipped %@ (not a file type to import, or already there)</translation>
    </message>
    <message>
        <source>Ánh sáng tự nhiên</source>
        <translation>Natural light</translation>
    </message>
    <message>
        <source>Hẹn giờ</source>
        <translation>Self-timer</translation>
    </message>
    <message>
        <source>Lật gương</source>
        <translation>Mirror lock-up</translation>
    </message>
    <message>
        <source>Im lặng</source>
        <translation>Silent</translation>
    </message>
    <message>
        <source>Điều khiển từ xa</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Cảnh đêm</source>
        <translation>Night scene</translation>
    </message>
    <message>
        <source>Cầm tay ban đêm</source>
        <translation>Handheld night</translation>
    </message>
    <message>
        <source>Chống mờ</source>
        <translation>Anti-blur</translation>
    </message>
    <message>
        <source>Phim P</source>
        <translation>Movie P</translation>
    </message>
    <message>
        <source>Phim A</source>
        <translation>Movie A</translation>
    </message>
    <message>
        <source>Phim S</source>
        <translation>Movie S</translation>
    </message>
    <message>
        <source>Phim M</source>
        <translation>Movie M</translation>
    </message>
    <message>
        <source>Phim Auto</source>
        <translation>Movie Auto</translation>
    </message>
    <message>
        <source>Huỳnh quang ấm</source>
        <translation>Warm white fluorescent</translation>
    </message>
    <message>
        <source>Huỳnh quang trắng lạnh</source>
        <translation>Cool white fluorescent</translation>
    </message>
    <message>
        <source>Huỳnh quang trắng ngày</source>
        <translation>Day white fluorescent</translation>
    </message>
    <message>
        <source>Huỳnh quang ánh sáng ngày</source>
        <translation>Daylight fluorescent</translation>
    </message>
    <message>
        <source>Liên tục Hi</source>
        <translation>Continuous Hi</translation>
    </message>
    <message>
        <source>Liên tục Hi+</source>
        <translation>Continuous Hi+</translation>
    </message>
    <message>
        <source>Liên tục Lo</source>
        <translation>Continuous Lo</translation>
    </message>
    <message>
        <source>Liên tục Mid</source>
        <translation>Continuous Mid</translation>
    </message>
    <message>
        <source>Hẹn giờ 5 s</source>
        <translation>Self-timer 5 s</translation>
    </message>
    <message>
        <source>Thiết bị chưa vào Wi-Fi. Nối vào Wi-Fi của máy ảnh (hoặc cùng Wi-Fi với máy ảnh) rồi tìm lại.</source>
        <translation>This device is not on Wi-Fi. Join the camera&apos;s Wi-Fi (or the same Wi-Fi as the camera) and search again.</translation>
    </message>
    <message>
        <source>Wi-Fi: tìm máy ảnh ở %@…</source>
        <translation>Wi-Fi: looking for the camera at %@…</translation>
    </message>
    <message>
        <source>Wi-Fi: đã ngắt máy ảnh.</source>
        <translation>Wi-Fi: camera disconnected.</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>Wi-Fi: %@</translation>
    </message>
    <message>
        <source>Đang tải ảnh về app…</source>
        <translation>Downloading photos to the app…</translation>
    </message>
    <message>
        <source>Wi-Fi: tải ảnh khi máy ở chế độ chụp → %@</source>
        <translation>Wi-Fi: downloading while the camera is in shooting mode → %@</translation>
    </message>
    <message>
        <source>được</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>không, tải trong chế độ xem lại</source>
        <translation>no, downloading in playback mode</translation>
    </message>
    <message>
        <source>Wi-Fi: không tìm thấy ảnh mới trên thẻ (%@ tệp).</source>
        <translation>Wi-Fi: no new photos on the card (%@ files).</translation>
    </message>
    <message>
        <source>Mất kết nối Wi-Fi với máy ảnh.</source>
        <translation>Lost the Wi-Fi connection to the camera.</translation>
    </message>
    <message>
        <source>Máy ảnh đã đóng kết nối (%@). Bấm Kết nối lại.</source>
        <translation>The camera closed the connection (%@). Click Reconnect.</translation>
    </message>
    <message>
        <source>Wi-Fi: máy ảnh vừa chụp %@ ảnh, đang tải về app.</source>
        <translation>Wi-Fi: the camera just took %@ photos; downloading them to the app.</translation>
    </message>
    <message>
        <source>Không mở được cổng nhận live view.</source>
        <translation>Could not open the live view port.</translation>
    </message>
    <message>
        <source>Máy ảnh không bật được live view (%@).</source>
        <translation>The camera could not start live view (%@).</translation>
    </message>
    <message>
        <source>Máy ảnh đang ở chế độ xem lại — đang chuyển về chế độ chụp…</source>
        <translation>The camera is in playback mode — switching to shooting mode…</translation>
    </message>
    <message>
        <source>Không nhận được hình từ máy ảnh — đang thử lại…</source>
        <translation>No picture from the camera — retrying…</translation>
    </message>
    <message>
        <source>Không thấy máy ảnh ở %@. Kiểm tra máy đã bật Wi-Fi › Remote Shooting &amp; View và điện thoại / máy tính đang ở cùng mạng Wi-Fi với máy ảnh.</source>
        <translation>No camera found at %@. Check that Wi-Fi › Remote Shooting &amp; View is on in the camera and that the phone / computer is on the same Wi-Fi network as the camera.</translation>
    </message>
    <message>
        <source>Máy ảnh từ chối đăng ký (%@).</source>
        <translation>The camera refused the registration (%@).</translation>
    </message>
    <message>
        <source>Wi-Fi: chờ bạn cho phép Velmora trên màn hình máy ảnh…</source>
        <translation>Wi-Fi: waiting for you to allow Velmora on the camera&apos;s screen…</translation>
    </message>
    <message>
        <source>Máy ảnh đã từ chối kết nối.</source>
        <translation>The camera refused the connection.</translation>
    </message>
    <message>
        <source>Máy ảnh đang nối với thiết bị khác (%@). Ngắt thiết bị đó hoặc tắt mở lại máy ảnh.</source>
        <translation>The camera is connected to another device (%@). Disconnect that device or turn the camera off and on again.</translation>
    </message>
    <message>
        <source>Hết thời gian chờ máy ảnh cho phép kết nối.</source>
        <translation>Timed out waiting for the camera to allow the connection.</translation>
    </message>
    <message>
        <source>Wi-Fi: đã nối %@.</source>
        <translation>Wi-Fi: connected to %@.</translation>
    </message>
    <message>
        <source>Wi-Fi: thông số đọc được từ menu máy: %@</source>
        <translation>Wi-Fi: settings read from the camera menu: %@</translation>
    </message>
    <message>
        <source>Vùng lấy nét</source>
        <translation>Focus area</translation>
    </message>
    <message>
        <source>Đo sáng</source>
        <translation>Metering</translation>
    </message>
    <message>
        <source>Mây</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Tự đặt </source>
        <translation>Custom </translation>
    </message>
    <message numerus="yes">
        <source>%n khuôn mặt</source>
        <translation>
            <numerusform>%n face</numerusform>
            <numerusform>%n faces</numerusform>
        </translation>
    </message>
    <message>
        <source>tự sáng %@ EV</source>
        <translation>auto exposure %@ EV</translation>
    </message>
    <message>
        <source>kéo chân: cần ảnh toàn thân</source>
        <translation>leg lengthening: needs a full-body photo</translation>
    </message>
    <message>
        <source>toàn thân ✓</source>
        <translation>full body ✓</translation>
    </message>
    <message>
        <source>không tách được người</source>
        <translation>no person separated</translation>
    </message>
    <message>
        <source>vùng da: theo màu (chưa có mô hình AI)</source>
        <translation>skin areas: by colour (no AI model yet)</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message numerus="yes">
        <source>Không khôi phục được nữa. %n file ảnh bị xoá khỏi ổ đĩa.</source>
        <translation>
            <numerusform>This cannot be undone. %n photo file is deleted from the disk.</numerusform>
            <numerusform>This cannot be undone. %n photo files are deleted from the disk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n mục?</source>
        <translation>
            <numerusform>Delete %n Item Permanently?</numerusform>
            <numerusform>Delete %n Items Permanently?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dự án · %n ảnh</source>
        <translation>
            <numerusform>Project · %n photo</numerusform>
            <numerusform>Project · %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh và file gốc</source>
        <translation>
            <numerusform>%n photo and its original file</numerusform>
            <numerusform>%n photos and their original files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ngày</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>còn %n ngày</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh · %lld đã chỉnh · %@</source>
        <translation>
            <numerusform>%n photo · %lld edited · %@</numerusform>
            <numerusform>%n photos · %lld edited · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã gắn cờ loại %n ảnh mờ (bỏ cờ: U)</source>
        <translation>
            <numerusform>Rejected %n blurry photo (to unflag: U)</numerusform>
            <numerusform>Rejected %n blurry photos (to unflag: U)</numerusform>
        </translation>
    </message>
    <message>
        <source>Gộp ảnh chụp liên tiếp</source>
        <translation>Stack Bursts</translation>
    </message>
    <message>
        <source>Đảo: mới → cũ</source>
        <translation>Reversed: newest first</translation>
    </message>
    <message>
        <source>Đảo: cũ → mới</source>
        <translation>Reversed: oldest first</translation>
    </message>
    <message>
        <source>Thông tin ảnh</source>
        <translation>Photo Info</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đang chọn</source>
        <translation>
            <numerusform>%n photo selected</numerusform>
            <numerusform>%n photos selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Ống kính</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Thông số</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Nhập lúc</source>
        <translation>Imported</translation>
    </message>
    <message numerus="yes">
        <source>Xuất %n ảnh</source>
        <translation>
            <numerusform>Export %n Photo</numerusform>
            <numerusform>Export %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ (phím %lld)</source>
        <translation>%@ (key %lld)</translation>
    </message>
    <message>
        <source>Mọi đánh giá</source>
        <translation>Any rating</translation>
    </message>
    <message>
        <source>%@ trở lên</source>
        <translation>%@ and up</translation>
    </message>
    <message>
        <source>Cờ</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Trạng thái</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Bỏ lọc</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <source>Chọn tất cả</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>★ Tất cả</source>
        <translation>★ All</translation>
    </message>
    <message>
        <source>Không có ảnh khớp bộ lọc</source>
        <translation>No photos match the filter</translation>
    </message>
    <message>
        <source>Chưa có ảnh trong “%@”</source>
        <translation>No photos in “%@” yet</translation>
    </message>
    <message>
        <source>Chọn (P)</source>
        <translation>Pick (P)</translation>
    </message>
    <message>
        <source>Loại (X)</source>
        <translation>Reject (X)</translation>
    </message>
    <message>
        <source>Bỏ cờ (U)</source>
        <translation>Unflag (U)</translation>
    </message>
    <message>
        <source>Thêm vào album</source>
        <translation>Add to Album</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa sang ảnh khác…</source>
        <translation>Sync Edits to Other Photos…</translation>
    </message>
    <message>
        <source>Đồng bộ chỉnh sửa sang ảnh này…</source>
        <translation>Sync Edits to This Photo…</translation>
    </message>
    <message>
        <source>Sao chép chỉnh sửa…</source>
        <translation>Copy Edits…</translation>
    </message>
    <message>
        <source>Sao chép tất cả chỉnh sửa</source>
        <translation>Copy All Edits</translation>
    </message>
    <message numerus="yes">
        <source>Đồng bộ từ ảnh này sang %n ảnh…</source>
        <translation>
            <numerusform>Sync from This Photo to %n Photo…</numerusform>
            <numerusform>Sync from This Photo to %n Photos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đồng bộ màu %n ảnh theo ảnh này</source>
        <translation>
            <numerusform>Match Colour of %n Photo to This One</numerusform>
            <numerusform>Match Colour of %n Photos to This One</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dán chỉnh sửa cho %n ảnh</source>
        <translation>
            <numerusform>Paste Edits onto %n Photo</numerusform>
            <numerusform>Paste Edits onto %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đặt lại chỉnh sửa</source>
        <translation>Reset Edits</translation>
    </message>
    <message>
        <source>Tạo bản sao ảo</source>
        <translation>Create Virtual Copy</translation>
    </message>
    <message>
        <source>Bỏ khỏi album</source>
        <translation>Remove from Album</translation>
    </message>
    <message>
        <source>Xóa khỏi thư viện (giữ file)…</source>
        <translation>Remove from Library (Keep Files)…</translation>
    </message>
    <message>
        <source>Chuyển file vào Thùng rác…</source>
        <translation>Move Files to the Trash…</translation>
    </message>
    <message>
        <source>Mở để chỉnh sửa</source>
        <translation>Open for Editing</translation>
    </message>
    <message>
        <source>Xóa file ảnh…</source>
        <translation>Delete Photo Files…</translation>
    </message>
    <message>
        <source>Đã cập nhật %lld/%lld ảnh lên cloud</source>
        <translation>Updated %lld of %lld photos in the cloud</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh chưa lên, vẫn chờ Cập nhật</source>
        <translation>
            <numerusform>%n photo not uploaded yet, still waiting for Update</numerusform>
            <numerusform>%n photos not uploaded yet, still waiting for Update</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang cập nhật lên cloud · %lld/%lld</source>
        <translation>Updating in the cloud · %lld/%lld</translation>
    </message>
    <message>
        <source>Đang xuất lại ảnh %lld/%lld</source>
        <translation>Re-exporting photo %lld of %lld</translation>
    </message>
    <message numerus="yes">
        <source>Đang tải lên %n ảnh</source>
        <translation>
            <numerusform>Uploading %n photo</numerusform>
            <numerusform>Uploading %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đã chỉnh lại</source>
        <translation>
            <numerusform>%n photo edited again</numerusform>
            <numerusform>%n photos edited again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đang chờ: %n ảnh</source>
        <translation>
            <numerusform>Waiting: %n photo</numerusform>
            <numerusform>Waiting: %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang xuất</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Gửi lên Google Drive</source>
        <translation>Upload to Google Drive</translation>
    </message>
    <message>
        <source>Nimbra</source>
        <translation>Nimbra</translation>
    </message>
    <message>
        <source>Gửi lên Nimbra</source>
        <translation>Upload to Nimbra</translation>
    </message>
    <message>
        <source>Tiến độ</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Kết quả</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Không có ảnh nào đang xuất</source>
        <translation>No photos are being exported</translation>
    </message>
    <message>
        <source>Chưa có lần xuất nào</source>
        <translation>No exports yet</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh lỗi</source>
        <translation>
            <numerusform>%n photo failed</numerusform>
            <numerusform>%n photos failed</numerusform>
        </translation>
    </message>
    <message>
        <source>Ảnh hiện tại</source>
        <translation>Current photo</translation>
    </message>
    <message>
        <source>Ảnh đang chọn</source>
        <translation>Selected photos</translation>
    </message>
    <message>
        <source>Chỉ ảnh đã chỉnh sửa</source>
        <translation>Edited photos only</translation>
    </message>
    <message>
        <source>Tất cả ảnh trong dự án</source>
        <translation>All photos in the project</translation>
    </message>
    <message>
        <source>cỡ gốc</source>
        <translation>full size</translation>
    </message>
    <message>
        <source>Gốc (đầy đủ)</source>
        <translation>Original (full size)</translation>
    </message>
    <message>
        <source>Cạnh dài %lld px</source>
        <translation>Long edge %lld px</translation>
    </message>
    <message>
        <source>Không giữ EXIF</source>
        <translation>No EXIF</translation>
    </message>
    <message>
        <source>Hệ màu, tên file, EXIF, thư mục</source>
        <translation>Colour space, file name, EXIF, folder</translation>
    </message>
    <message>
        <source>Cần đăng nhập và mở một dự án (phiên chụp)</source>
        <translation>Sign in and open a project (session) first</translation>
    </message>
    <message>
        <source>Thay vào album của phiên chụp (khách thấy bản mới)</source>
        <translation>Replace in the session&apos;s album (the client sees the new version)</translation>
    </message>
    <message>
        <source>Album “Ảnh đã chỉnh” của dự án, gửi link cho khách</source>
        <translation>The project&apos;s “Edited photos” album, with a link for the client</translation>
    </message>
    <message>
        <source>Kết nối Google khi xuất</source>
        <translation>Connect Google when exporting</translation>
    </message>
    <message>
        <source>Kết nối Google Photos khi xuất</source>
        <translation>Connect Google Photos when exporting</translation>
    </message>
    <message numerus="yes">
        <source>Xuất &amp; gửi lên %n ảnh</source>
        <translation>
            <numerusform>Export &amp; Upload %n Photo</numerusform>
            <numerusform>Export &amp; Upload %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang tải lên…</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>Đã xong %lld/%lld ảnh · ảnh hiện dần trong thư mục</source>
        <translation>Done %lld of %lld photos · they appear in the folder one by one</translation>
    </message>
    <message>
        <source> (lần thử %lld)</source>
        <translation> (attempt %lld)</translation>
    </message>
    <message numerus="yes">
        <source>… và %n ảnh khác</source>
        <translation>
            <numerusform>… and %n more photo</numerusform>
            <numerusform>… and %n more photos</numerusform>
        </translation>
    </message>
    <message>
        <source>hôm nay %@</source>
        <translation>today %@</translation>
    </message>
    <message numerus="yes">
        <source>Lỗi %n ảnh</source>
        <translation>
            <numerusform>%n photo failed</numerusform>
            <numerusform>%n photos failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh · lần cuối %@</source>
        <translation>
            <numerusform>%n photo · last %@</numerusform>
            <numerusform>%n photos · last %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n mục…</source>
        <translation>
            <numerusform>Delete %n Item…</numerusform>
            <numerusform>Delete %n Items…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n album?</source>
        <translation>
            <numerusform>Delete %n album?</numerusform>
            <numerusform>Delete %n albums?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xóa %n dự án và %@?</source>
        <translation>
            <numerusform>Delete %n project and %@?</numerusform>
            <numerusform>Delete %n projects and %@?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n album</source>
        <translation>
            <numerusform>%n album</numerusform>
            <numerusform>%n albums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ %n ảnh khỏi thư viện…</source>
        <translation>
            <numerusform>Remove %n Photo from the Library…</numerusform>
            <numerusform>Remove %n Photos from the Library…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ %n ảnh khỏi thư viện?</source>
        <translation>
            <numerusform>Remove %n photo from the library?</numerusform>
            <numerusform>Remove %n photos from the library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chọn %n ảnh</source>
        <translation>
            <numerusform>Selected %n photo</numerusform>
            <numerusform>Selected %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Thêm %n ảnh vào…</source>
        <translation>
            <numerusform>Add %n Photo to…</numerusform>
            <numerusform>Add %n Photos to…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đang tạo xem trước %n ảnh</source>
        <translation>
            <numerusform>Making the preview of %n photo</numerusform>
            <numerusform>Making previews of %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh…</source>
        <translation>
            <numerusform>Uploading %n photo…</numerusform>
            <numerusform>Uploading %n photos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Mọi người</source>
        <translation>Everyone</translation>
    </message>
    <message>
        <source>Hình dạng khuôn mặt</source>
        <translation>Face shape</translation>
    </message>
    <message>
        <source>Mũi</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>Miệng</source>
        <translation>Mouth</translation>
    </message>
    <message>
        <source>Nâu choco</source>
        <translation>Chocolate brown</translation>
    </message>
    <message>
        <source>Nâu hạt dẻ</source>
        <translation>Chestnut brown</translation>
    </message>
    <message>
        <source>Nâu mật ong</source>
        <translation>Honey brown</translation>
    </message>
    <message>
        <source>Be sữa</source>
        <translation>Milky beige</translation>
    </message>
    <message>
        <source>Hồng nâu</source>
        <translation>Rosy brown</translation>
    </message>
    <message>
        <source>Xám khói</source>
        <translation>Smoky grey</translation>
    </message>
    <message>
        <source>Xám tro</source>
        <translation>Ash grey</translation>
    </message>
    <message>
        <source>Xám nâu</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Xanh ô liu</source>
        <translation>Olive green</translation>
    </message>
    <message>
        <source>Xanh xám</source>
        <translation>Grey blue</translation>
    </message>
    <message>
        <source>Tím khói</source>
        <translation>Smoky violet</translation>
    </message>
    <message>
        <source>Đen tự nhiên</source>
        <translation>Natural black</translation>
    </message>
    <message>
        <source>Nâu khói</source>
        <translation>Smoky brown</translation>
    </message>
    <message>
        <source>Nâu đỏ</source>
        <translation>Auburn</translation>
    </message>
    <message>
        <source>Cam đồng</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Đỏ rượu</source>
        <translation>Burgundy</translation>
    </message>
    <message>
        <source>Mận</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>Hồng khói</source>
        <translation>Dusty pink</translation>
    </message>
    <message>
        <source>Vàng nâu</source>
        <translation>Caramel</translation>
    </message>
    <message>
        <source>Người %1 · %2</source>
        <translation>Person %1 · %2</translation>
    </message>
    <message>
        <source>Người %1 có mức riêng.</source>
        <translation>Person %1 has their own settings.</translation>
    </message>
    <message>
        <source>Đang theo %1 — kéo thanh trượt để đặt mức riêng cho người %2.</source>
        <translation>Following %1 — drag a slider to give person %2 their own settings.</translation>
    </message>
    <message>
        <source>Nhóm %1 có mức riêng.</source>
        <translation>The %1 group has its own settings.</translation>
    </message>
    <message>
        <source>Đang theo Mọi người — kéo thanh trượt để đặt mức riêng cho nhóm %1.</source>
        <translation>Following Everyone — drag a slider to give the %1 group its own settings.</translation>
    </message>
    <message>
        <source>Áp dụng cho mọi người trong ảnh. Chọn nhóm hoặc bấm một khuôn mặt để chỉnh riêng.</source>
        <translation>Applies to everyone in the photo. Choose a group or click a face to adjust it alone.</translation>
    </message>
    <message numerus="yes">
        <source>Áp dụng cho mọi người, trừ %n nhóm / người có mức riêng.</source>
        <translation>
            <numerusform>Applies to everyone except %n group / person with their own settings.</numerusform>
            <numerusform>Applies to everyone except %n groups / people with their own settings.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bỏ mức riêng</source>
        <translation>Remove Own Settings</translation>
    </message>
    <message>
        <source>Theo Mọi người</source>
        <translation>Follow Everyone</translation>
    </message>
    <message>
        <source>Tự động: </source>
        <translation>Auto: </translation>
    </message>
    <message>
        <source>%@ (đảo)</source>
        <translation>%@ (inverted)</translation>
    </message>
    <message>
        <source>Mặt nạ mới: %@</source>
        <translation>New mask: %@</translation>
    </message>
    <message>
        <source>AI không tìm thấy vùng này trong ảnh</source>
        <translation>AI found no such area in this photo</translation>
    </message>
    <message>
        <source>Ánh sáng</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Sống động</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Hiệu ứng &amp; chi tiết</source>
        <translation>Effects &amp; detail</translation>
    </message>
    <message>
        <source>Khử mờ</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Độ sắc nét</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Thêm vùng vào mặt nạ</source>
        <translation>Add an area to the mask</translation>
    </message>
    <message>
        <source>Trừ vùng khỏi mặt nạ</source>
        <translation>Subtract an area from the mask</translation>
    </message>
    <message>
        <source>Chỉ giữ phần chung với vùng này</source>
        <translation>Keep only what overlaps this area</translation>
    </message>
    <message>
        <source>Có sẵn</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>Của tôi</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>Đã tải về</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Trong preset</source>
        <translation>In presets</translation>
    </message>
    <message>
        <source>Đã nhập</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>Giả lập phim</source>
        <translation>Film emulation</translation>
    </message>
    <message>
        <source>Cơ bản</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Như lúc chụp</source>
        <translation>As Shot</translation>
    </message>
    <message numerus="yes">
        <source>Có %n mục trong thư viện ảnh không đọc được và đã được bỏ qua. Bản gốc được giữ tại “%1”.</source>
        <translation>
            <numerusform>%n item of the photo library could not be read and was left out. The original file is kept at “%1”.</numerusform>
            <numerusform>%n items of the photo library could not be read and were left out. The original file is kept at “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh có cả RAW và JPEG cùng tên. Nhập loại nào? Áp dụng cho cả dự án, đổi lại được ở “Dùng JPEG thay RAW” (Bảng phiên chụp).</source>
        <translation>
            <numerusform>%n photo has a RAW and a JPEG file of the same name. Which should be imported? This applies to the whole project and can be changed under “Use JPEG instead of RAW” (session panel).</numerusform>
            <numerusform>%n photos have a RAW and a JPEG file of the same name. Which should be imported? This applies to the whole project and can be changed under “Use JPEG instead of RAW” (session panel).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mục bị xoá hẳn, không khôi phục được. File ảnh đã xoá cũng bị xoá khỏi ổ đĩa.</source>
        <translation>
            <numerusform>%n item will be deleted permanently and cannot be restored. Deleted photo files are also removed from the disk.</numerusform>
            <numerusform>%n items will be deleted permanently and cannot be restored. Deleted photo files are also removed from the disk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Phân tích ảnh</source>
        <translation>Analysing the photo</translation>
    </message>
    <message>
        <source>Đọc ảnh</source>
        <translation>Reading the photo</translation>
    </message>
    <message>
        <source>Dựng ảnh xem trước</source>
        <translation>Rendering the preview</translation>
    </message>
    <message>
        <source>Áp dụng: </source>
        <translation>Applying: </translation>
    </message>
    <message>
        <source>Trong veo</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Hồng sữa</source>
        <translation>Milky pink</translation>
    </message>
    <message>
        <source>Đào ngọt</source>
        <translation>Sweet peach</translation>
    </message>
    <message>
        <source>Hồng đất</source>
        <translation>Earthy rose</translation>
    </message>
    <message>
        <source>San hô</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Dịu dàng</source>
        <translation>Gentle</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Matte</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Mềm mượt</source>
        <translation>Silky</translation>
    </message>
    <message>
        <source>Táo má</source>
        <translation>Apples of the cheeks</translation>
    </message>
    <message>
        <source>Nâng má</source>
        <translation>Lifted</translation>
    </message>
    <message>
        <source>Ngang mũi</source>
        <translation>Across the nose</translation>
    </message>
    <message>
        <source>Dưới mắt</source>
        <translation>Under the eyes</translation>
    </message>
    <message>
        <source>Cong</source>
        <translation>Arched</translation>
    </message>
    <message>
        <source>Mềm</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Đuôi dài</source>
        <translation>Long wing</translation>
    </message>
    <message>
        <source>Mắt mèo</source>
        <translation>Cat eye</translation>
    </message>
    <message>
        <source>Mày ngang</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Đen tuyền</source>
        <translation>Jet black</translation>
    </message>
    <message>
        <source>Hai bước ở trang chính quyết định mỗi tấm chụp xong sẽ ra sao.</source>
        <translation>Two steps on the home screen decide what happens to every shot.</translation>
    </message>
    <message>
        <source>Ảnh chụp sẵn (thẻ nhớ, thư mục trên máy): tạo dự án rồi nhập ảnh vào.</source>
        <translation>Photos taken earlier (memory card, a folder on this computer): create a project and import them.</translation>
    </message>
    <message>
        <source>Không mở được thư mục “%@”: máy chưa có trình quản lý tệp</source>
        <translation>Could not open the folder “%@”: no file manager is installed</translation>
    </message>
    <message>
        <source>Thùng rác Nimbra</source>
        <translation>Nimbra Trash</translation>
    </message>
    <message>
        <source>Album và link riêng đã xoá. Khách không mở được nữa; tự xoá hẳn sau 30 ngày, hoặc sớm hơn vào ngày tự xoá của album.</source>
        <translation>Deleted albums and private links. Guests can no longer open them; they are deleted permanently after 30 days, or sooner on the album’s own deletion date.</translation>
    </message>
    <message>
        <source>Chưa tải được danh sách album — kiểm tra mạng</source>
        <translation>Could not load the album list — check the network</translation>
    </message>
    <message>
        <source>Chưa tải được lựa chọn — kiểm tra mạng</source>
        <translation>Could not load the picks — check the network</translation>
    </message>
    <message>
        <source>Chưa tạo được link riêng — kiểm tra mạng</source>
        <translation>Could not create the private link — check the network</translation>
    </message>
    <message>
        <source>Chưa lưu được link riêng — kiểm tra mạng</source>
        <translation>Could not save the private link — check the network</translation>
    </message>
    <message>
        <source>Chưa xoá được link riêng — kiểm tra mạng</source>
        <translation>Could not delete the private link — check the network</translation>
    </message>
    <message>
        <source>Chưa chấp nhận được — kiểm tra mạng</source>
        <translation>Could not accept the request — check the network</translation>
    </message>
    <message>
        <source>Chưa từ chối được — kiểm tra mạng</source>
        <translation>Could not decline the request — check the network</translation>
    </message>
    <message>
        <source>Chưa lưu được — kiểm tra mạng</source>
        <translation>Could not save — check the network</translation>
    </message>
    <message>
        <source>Không thấy khuôn mặt trong ảnh — chọn ảnh rõ mặt, nhìn thẳng, đủ sáng</source>
        <translation>No face found in the photo — choose a clear, well-lit photo facing the camera</translation>
    </message>
    <message>
        <source>Chưa đọc được khuôn mặt của album — kiểm tra mạng</source>
        <translation>Could not read the album’s faces — check the network</translation>
    </message>
    <message>
        <source>Chưa đọc được khuôn mặt của album</source>
        <translation>Could not read the album’s faces</translation>
    </message>
    <message>
        <source>Chưa đặt được ảnh bìa — kiểm tra mạng</source>
        <translation>Could not set the cover photo — check the network</translation>
    </message>
    <message>
        <source>Chưa đổi được tên album — kiểm tra mạng</source>
        <translation>Could not rename the album — check the network</translation>
    </message>
    <message>
        <source>Chưa đổi được ngày tự xoá — kiểm tra mạng</source>
        <translation>Could not change the deletion date — check the network</translation>
    </message>
    <message>
        <source>Chưa đổi được mã PIN — kiểm tra mạng</source>
        <translation>Could not change the PIN — check the network</translation>
    </message>
    <message>
        <source>Chưa đổi được tìm ảnh bằng selfie — kiểm tra mạng</source>
        <translation>Could not change selfie search — check the network</translation>
    </message>
    <message>
        <source>Chưa đổi được yêu cầu lấy ảnh — kiểm tra mạng</source>
        <translation>Could not change photo requests — check the network</translation>
    </message>
    <message>
        <source>Không tải được danh sách ảnh của album — kiểm tra mạng</source>
        <translation>Could not load the album’s photo list — check the network</translation>
    </message>
    <message>
        <source>Chưa xoá được ảnh — kiểm tra mạng</source>
        <translation>Could not remove the photos — check the network</translation>
    </message>
    <message>
        <source>Chưa xoá được — kiểm tra mạng</source>
        <translation>Could not delete — check the network</translation>
    </message>
    <message>
        <source>Khách đã chọn ảnh ♥</source>
        <translation>Your client picked photos ♥</translation>
    </message>
    <message numerus="yes">
        <source>%@: %n ảnh</source>
        <translation>
            <numerusform>%@: %n photo</numerusform>
            <numerusform>%@: %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Khách %lld</source>
        <translation>Guest %lld</translation>
    </message>
    <message numerus="yes">
        <source>Album · %n ảnh</source>
        <translation>
            <numerusform>Album · %n photo</numerusform>
            <numerusform>Album · %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Link riêng · %@</source>
        <translation>Private link · %@</translation>
    </message>
    <message>
        <source>Chưa tải được Thùng rác — kiểm tra mạng</source>
        <translation>Could not load the trash — check the network</translation>
    </message>
    <message>
        <source>Chưa làm được — kiểm tra mạng</source>
        <translation>Could not do that — check the network</translation>
    </message>
    <message>
        <source>Album và ảnh trên Nimbra bị xoá hẳn, không khôi phục được.</source>
        <translation>The album and its photos on Nimbra are deleted permanently and cannot be restored.</translation>
    </message>
    <message numerus="yes">
        <source>Xoá vĩnh viễn %n ảnh?</source>
        <translation>
            <numerusform>Delete %n photo permanently?</numerusform>
            <numerusform>Delete %n photos permanently?</numerusform>
        </translation>
    </message>
    <message>
        <source>Dọn sạch Thùng rác Nimbra?</source>
        <translation>Empty the Nimbra Trash?</translation>
    </message>
    <message numerus="yes">
        <source>%n mục bị xoá hẳn khỏi Nimbra, không khôi phục được.</source>
        <translation>
            <numerusform>%n item will be deleted permanently from Nimbra and cannot be restored.</numerusform>
            <numerusform>%n items will be deleted permanently from Nimbra and cannot be restored.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tự xoay</source>
        <translation>Auto rotate</translation>
    </message>
    <message>
        <source>Ngang trái</source>
        <translation>Landscape left</translation>
    </message>
    <message>
        <source>Ngang phải</source>
        <translation>Landscape right</translation>
    </message>
    <message>
        <source>Đăng nhập tài khoản Velmora để giao ảnh live</source>
        <translation>Sign in to your Velmora account to deliver photos live</translation>
    </message>
    <message>
        <source>Không đọc được ảnh %@ — bỏ qua ảnh này</source>
        <translation>Could not read photo %@ — skipping it</translation>
    </message>
    <message>
        <source>Máy chủ không nhận ảnh %@: %@</source>
        <translation>The server did not accept photo %@: %@</translation>
    </message>
    <message>
        <source>Phiên đăng nhập hết hạn — đăng nhập lại để tiếp tục tải ảnh</source>
        <translation>Your session has expired — sign in again to continue uploading</translation>
    </message>
    <message>
        <source>Phiên giao ảnh đã hết hạn hoặc đã bị xoá (%@)</source>
        <translation>The delivery album has expired or was deleted (%@)</translation>
    </message>
    <message>
        <source>Mất kết nối — %@ ảnh đang chờ, tự thử lại</source>
        <translation>Connection lost — %@ photos waiting, retrying automatically</translation>
    </message>
    <message>
        <source>Không tạo được album trên Nimbra — kiểm tra mạng</source>
        <translation>Could not create the album on Nimbra — check the network</translation>
    </message>
    <message>
        <source>Máy chủ không trả số ảnh</source>
        <translation>The server returned no photo number</translation>
    </message>
    <message>
        <source>Máy chủ chưa nhận ảnh, sẽ gửi lại</source>
        <translation>The server has not taken the photo yet; it will be sent again</translation>
    </message>
    <message>
        <source>Mỗi video tối đa 5 GB</source>
        <translation>Each video can be at most 5 GB</translation>
    </message>
    <message>
        <source>Máy chủ chưa nhận video, sẽ gửi lại</source>
        <translation>The server has not taken the video yet; it will be sent again</translation>
    </message>
    <message>
        <source>Chưa gửi được ảnh trước / sau</source>
        <translation>Could not send the before / after pictures</translation>
    </message>
    <message>
        <source>Phiên đăng nhập đã hết hạn, hãy đăng nhập lại.</source>
        <translation>Your session has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>Không có kết nối mạng.</source>
        <translation>No network connection.</translation>
    </message>
    <message>
        <source>Dữ liệu từ máy chủ không hợp lệ.</source>
        <translation>The server sent invalid data.</translation>
    </message>
    <message>
        <source>Không kết nối được máy chủ. Thử lại sau nhé.</source>
        <translation>Could not reach the server. Please try again later.</translation>
    </message>
    <message>
        <source>LUT này không đọc được</source>
        <translation>This LUT cannot be read</translation>
    </message>
    <message>
        <source>Preset trống</source>
        <translation>The preset is empty</translation>
    </message>
    <message>
        <source>Preset này không đọc được (có thể cần bản Velmora Photo mới hơn).</source>
        <translation>This preset cannot be read (it may need a newer version of Velmora Photo).</translation>
    </message>
    <message>
        <source>Preset “%@” đã có trong mục Preset</source>
        <translation>The preset “%@” is already in Presets</translation>
    </message>
    <message>
        <source>Đã lưu preset “%@”</source>
        <translation>Saved the preset “%@”</translation>
    </message>
    <message>
        <source>LUT “%@” đã có trong mục LUT màu</source>
        <translation>The LUT “%@” is already in Colour LUT</translation>
    </message>
    <message>
        <source>Đã lưu LUT “%@”</source>
        <translation>Saved the LUT “%@”</translation>
    </message>
    <message>
        <source>Đã đồng bộ với tài khoản lúc %@</source>
        <translation>Synced with your account at %@</translation>
    </message>
    <message>
        <source>Chưa đồng bộ được preset: %@</source>
        <translation>Could not sync presets: %@</translation>
    </message>
    <message>
        <source>Đồng bộ ngay</source>
        <translation>Sync now</translation>
    </message>
    <message>
        <source>Không tìm thấy file LUT “%@” trên máy này. Nhập lại LUT rồi chia sẻ.</source>
        <translation>The LUT file “%@” is not on this computer. Import the LUT again, then share.</translation>
    </message>
    <message>
        <source>LUT “%@” quá lớn để chia sẻ. Dùng LUT 33 điểm hoặc nhỏ hơn.</source>
        <translation>The LUT “%@” is too large to share. Use a LUT of 33 points or fewer.</translation>
    </message>
    <message>
        <source>Không đặt được tên cho ảnh mới (%@); ảnh vẫn được giữ ở %@</source>
        <translation>Could not name the new photo (%@); it is kept at %@</translation>
    </message>
    <message>
        <source>tệp bị cắt ngắn</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>dữ liệu ảnh bị hỏng</source>
        <translation>the picture data is damaged</translation>
    </message>
    <message>
        <source>ảnh quá lớn</source>
        <translation>the picture is too large</translation>
    </message>
    <message>
        <source>không phải tệp ảnh hoặc định dạng chưa hỗ trợ</source>
        <translation>not a picture file, or a format not supported yet</translation>
    </message>
    <message>
        <source>Không đọc được %@: %@</source>
        <translation>Cannot read %@: %@</translation>
    </message>
    <message>
        <source>Không đọc được ảnh: %@</source>
        <translation>Cannot read the photo: %@</translation>
    </message>
    <message>
        <source>LUT 1D, không phải bảng 3D</source>
        <translation>a 1D LUT, not a 3D table</translation>
    </message>
    <message>
        <source>có giá trị không phải số hữu hạn (nan, inf)</source>
        <translation>holds values that are not finite numbers (nan, inf)</translation>
    </message>
    <message>
        <source>nhiều dòng dữ liệu hơn kích thước bảng cho phép</source>
        <translation>more data lines than the table size allows</translation>
    </message>
    <message>
        <source>LUT_3D_SIZE thiếu hoặc ngoài khoảng %lld…%lld</source>
        <translation>LUT_3D_SIZE missing or outside %lld…%lld</translation>
    </message>
    <message>
        <source>bảng thiếu dữ liệu: %lld trên %lld dòng</source>
        <translation>the table is incomplete: %lld of %lld lines</translation>
    </message>
    <message>
        <source>DOMAIN_MIN / DOMAIN_MAX không hợp lệ (cần ba số, lớn hơn ở MAX)</source>
        <translation>invalid DOMAIN_MIN / DOMAIN_MAX (three numbers each, larger in MAX)</translation>
    </message>
    <message>
        <source>tệp trống</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>không phải tệp văn bản UTF-8</source>
        <translation>not a UTF-8 text file</translation>
    </message>
    <message>
        <source>chưa có thư mục lưu LUT</source>
        <translation>no folder to keep LUTs in yet</translation>
    </message>
    <message>
        <source>mã LUT không hợp lệ</source>
        <translation>invalid LUT id</translation>
    </message>
    <message>
        <source>không có trong thư viện LUT</source>
        <translation>not in the LUT library</translation>
    </message>
    <message>
        <source>%@ quá lớn (%lld MB, tối đa %lld MB)</source>
        <translation>%@ is too large (%lld MB, at most %lld MB)</translation>
    </message>
    <message>
        <source>%@ là thư mục, không phải tệp</source>
        <translation>%@ is a folder, not a file</translation>
    </message>
    <message>
        <source>không phải preset XMP</source>
        <translation>not an XMP preset</translation>
    </message>
    <message>
        <source>chỉnh sửa quá lớn (%lld MB)</source>
        <translation>the edit is too large (%lld MB)</translation>
    </message>
    <message>
        <source>Không dán được chỉnh sửa đã sao chép: %@</source>
        <translation>Cannot paste the copied edit: %@</translation>
    </message>
    <message>
        <source>Không khóa được thư viện ảnh “%1” (%2); thư viện chỉ mở để xem, thay đổi ở đây sẽ không được lưu.</source>
        <translation>Cannot lock the photo library “%1” (%2); it is open read-only, and changes made here will not be saved.</translation>
    </message>
    <message>
        <source>Phản hồi này không thuộc lần đăng nhập đang chờ.</source>
        <translation>This answer does not belong to the sign-in in progress.</translation>
    </message>
    <message>
        <source>không mở được tệp</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh bị hỏng, không nhập: %@</source>
        <translation>
            <numerusform>%n damaged photo not imported: %@</numerusform>
            <numerusform>%n damaged photos not imported: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Đang tìm file gốc…</source>
        <translation>Looking for originals…</translation>
    </message>
    <message>
        <source>Chọn nơi có file gốc ở bước 1.</source>
        <translation>Choose where the originals are in step 1.</translation>
    </message>
    <message>
        <source>Ảnh không thấy file gốc: cắm thêm thẻ hoặc thêm thư mục ở bước 1. Bỏ tích ở danh sách bên phải ảnh nào không muốn chép.</source>
        <translation>Photos without an original: insert another card or add a folder in step 1. Untick in the list on the right any photo you do not want copied.</translation>
    </message>
    <message>
        <source>Bỏ tích ở danh sách bên phải ảnh nào không muốn chép.</source>
        <translation>Untick in the list on the right any photo you do not want copied.</translation>
    </message>
    <message>
        <source>Chọn thư mục hoặc thẻ chứa file gốc</source>
        <translation>Choose a folder or card that holds the originals</translation>
    </message>
    <message>
        <source>Tìm file gốc ở đây</source>
        <translation>Search for originals here</translation>
    </message>
    <message>
        <source>Chép file gốc ảnh khách chọn</source>
        <translation>Copy the originals of the client&apos;s picks</translation>
    </message>
    <message>
        <source>Chọn thẻ nhớ hoặc thư mục có file gốc</source>
        <translation>Choose the memory cards or folders with the originals</translation>
    </message>
    <message>
        <source>Kiểm tra ảnh khách chọn</source>
        <translation>Check the client&apos;s picks</translation>
    </message>
    <message>
        <source>Chép tới</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Kèm file .xmp (thông số chỉnh)</source>
        <translation>Include .xmp files (edit settings)</translation>
    </message>
    <message>
        <source>Mở thư mục đã chép</source>
        <translation>Open the copied folder</translation>
    </message>
    <message>
        <source>Ảnh khách chọn</source>
        <translation>Client&apos;s picks</translation>
    </message>
    <message>
        <source>Không thấy</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Cần xem</source>
        <translation>To check</translation>
    </message>
    <message>
        <source>Khách chưa thả tim ảnh nào</source>
        <translation>The client has not hearted any photo yet</translation>
    </message>
    <message>
        <source>Khi khách chọn xong, các ảnh họ tim sẽ hiện ở đây.</source>
        <translation>When the client has chosen, the photos they hearted show here.</translation>
    </message>
    <message>
        <source>Cắm thẻ nhớ hoặc thêm thư mục ở bước 1 để tìm file gốc của các ảnh này. Ảnh được khớp theo tên file, ví dụ P1431995.jpg → P1431995.RW2.</source>
        <translation>Insert a memory card or add a folder in step 1 to find the originals of these photos. Photos are matched by file name, for example P1431995.jpg → P1431995.RW2.</translation>
    </message>
    <message>
        <source>Không tìm thấy file gốc</source>
        <translation>No original found</translation>
    </message>
    <message>
        <source>Chưa tìm file gốc</source>
        <translation>Not searched yet</translation>
    </message>
    <message>
        <source>Chụp RAW</source>
        <translation>Shot in RAW</translation>
    </message>
    <message>
        <source>Chụp JPEG</source>
        <translation>Shot in JPEG</translation>
    </message>
    <message>
        <source>Cắm thẻ nhớ vào máy — thẻ sẽ hiện ở đây</source>
        <translation>Insert a memory card — it will show here</translation>
    </message>
    <message>
        <source>Thêm thư mục…</source>
        <translation>Add folder…</translation>
    </message>
    <message>
        <source>Hoặc kéo thư mục từ trình quản lý tệp thả vào nút trên.</source>
        <translation>Or drag a folder from the file manager onto the button above.</translation>
    </message>
    <message>
        <source>Có %lld file cùng tên — đã chọn file khớp giờ chụp nhất</source>
        <translation>%lld files share this name — chose the one closest in capture time</translation>
    </message>
    <message>
        <source>Có %lld file cùng số — đã chọn file khớp nhất</source>
        <translation>%lld files share this number — chose the closest match</translation>
    </message>
    <message>
        <source>Chỉ khớp số file, không đọc được giờ chụp — nên kiểm tra lại</source>
        <translation>Matched by file number only, capture time unreadable — worth checking</translation>
    </message>
    <message>
        <source>Thẻ nhớ</source>
        <translation>Memory card</translation>
    </message>
    <message>
        <source>Thư mục phiên</source>
        <translation>Session folder</translation>
    </message>
    <message>
        <source>Chép file gốc</source>
        <translation>Copy originals</translation>
    </message>
    <message>
        <source>Chép %lld tệp · %@</source>
        <translation>Copy %lld files · %@</translation>
    </message>
    <message>
        <source>Chép JPEG gốc của máy ảnh (đủ độ phân giải), không phải bản đã gửi lên album.</source>
        <translation>Copies the camera&apos;s original JPEGs (full resolution), not the copies sent to the album.</translation>
    </message>
    <message>
        <source>Chép RAW của ảnh khách chọn, kèm .xmp nếu có.</source>
        <translation>Copies the RAW files of the client&apos;s picks, with their .xmp files if any.</translation>
    </message>
    <message>
        <source>Tìm thấy file gốc của %lld/%lld ảnh</source>
        <translation>Found the originals of %lld/%lld photos</translation>
    </message>
    <message>
        <source>%lld ảnh không thấy file gốc</source>
        <translation>%lld photos without an original</translation>
    </message>
    <message>
        <source>%lld ảnh nên xem lại</source>
        <translation>%lld photos worth a second look</translation>
    </message>
    <message>
        <source>Khách đã tim %lld ảnh</source>
        <translation>The client hearted %lld photos</translation>
    </message>
    <message>
        <source>%lld/%lld có file gốc</source>
        <translation>%lld/%lld with an original</translation>
    </message>
    <message>
        <source>%lld ảnh</source>
        <translation>%lld photos</translation>
    </message>
    <message>
        <source>Đang chép %lld/%lld · %@</source>
        <translation>Copying %lld/%lld · %@</translation>
    </message>
    <message>
        <source>Đã chép %lld tệp</source>
        <translation>Copied %lld files</translation>
    </message>
    <message>
        <source> · %lld đã có sẵn</source>
        <translation> · %lld already there</translation>
    </message>
    <message>
        <source> · %lld lỗi</source>
        <translation> · %lld failed</translation>
    </message>
    <message>
        <source> · không thấy file gốc của %lld ảnh</source>
        <translation> · no original for %lld photos</translation>
    </message>
    <message>
        <source>Chỉnh %lld ảnh trong Velmora</source>
        <translation>Edit %lld photos in Velmora</translation>
    </message>
    <message>
        <source>%lld lượt thích</source>
        <translation>%lld likes</translation>
    </message>
    <message>
        <source>%lld lượt dùng</source>
        <translation>%lld uses</translation>
    </message>
    <message>
        <source>Đăng nhập để thích preset</source>
        <translation>Sign in to like presets</translation>
    </message>
    <message>
        <source>Bỏ thích</source>
        <translation>Unlike</translation>
    </message>
    <message>
        <source>Thích</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>LUT màu .cube, %lld điểm</source>
        <translation>Colour LUT .cube, %lld points</translation>
    </message>
    <message>
        <source>LUT màu .cube</source>
        <translation>Colour LUT .cube</translation>
    </message>
    <message>
        <source>Màu &amp; ánh sáng (có đường cong)</source>
        <translation>Colour &amp; light (with curves)</translation>
    </message>
    <message>
        <source>Màu &amp; ánh sáng</source>
        <translation>Colour &amp; light</translation>
    </message>
    <message>
        <source>Phông nền: %@</source>
        <translation>Background: %@</translation>
    </message>
    <message>
        <source>Không thay đổi gì</source>
        <translation>Changes nothing</translation>
    </message>
    <message>
        <source>Gồm: %@</source>
        <translation>Includes: %@</translation>
    </message>
    <message>
        <source>Áp dụng cho ảnh đang chọn</source>
        <translation>Apply to the Selected Photo</translation>
    </message>
    <message>
        <source>Áp dụng cho %lld ảnh đang chọn</source>
        <translation>Apply to the %lld Selected Photos</translation>
    </message>
    <message>
        <source>Đã áp dụng “%@”</source>
        <translation>Applied “%@”</translation>
    </message>
    <message>
        <source>Đã áp dụng “%@” cho %lld ảnh</source>
        <translation>Applied “%@” to %lld photos</translation>
    </message>
    <message>
        <source>Đã lưu “%@” vào LUT màu › Đã tải về.</source>
        <translation>Saved “%@” to Colour LUT › Downloaded.</translation>
    </message>
    <message>
        <source>Đã lưu “%@” vào mục Preset.</source>
        <translation>Saved “%@” to Presets.</translation>
    </message>
    <message>
        <source>“%@” đã có trong mục Preset.</source>
        <translation>“%@” is already in Presets.</translation>
    </message>
    <message>
        <source>Xoá “%@” khỏi kho cộng đồng?</source>
        <translation>Remove “%@” from the community store?</translation>
    </message>
    <message>
        <source>Cảm ơn bạn. Chúng tôi sẽ xem xét preset này.</source>
        <translation>Thank you. We will review this preset.</translation>
    </message>
    <message>
        <source>Đã chia sẻ “%@” lên cộng đồng</source>
        <translation>Shared “%@” with the community</translation>
    </message>
    <message>
        <source>Đã chia sẻ “%@”, nhưng chưa gửi được ảnh trước / sau: %@</source>
        <translation>Shared “%@”, but the before / after pictures were not sent: %@</translation>
    </message>
    <message>
        <source>Chỉnh sửa của ảnh đang chọn (%@)</source>
        <translation>Edits of the selected photo (%@)</translation>
    </message>
    <message>
        <source>Ảnh đang chọn (chưa chọn ảnh)</source>
        <translation>Selected photo (no photo selected)</translation>
    </message>
    <message>
        <source>Preset: %@</source>
        <translation>Preset: %@</translation>
    </message>
    <message>
        <source>%lld đã chọn</source>
        <translation>%lld selected</translation>
    </message>
    <message>
        <source>Không tìm thấy LUT nào khớp “%@”.</source>
        <translation>No LUT matches “%@”.</translation>
    </message>
    <message>
        <source>Không tìm thấy preset nào khớp “%@”.</source>
        <translation>No preset matches “%@”.</translation>
    </message>
    <message>
        <source>Bạn chưa chia sẻ LUT nào.</source>
        <translation>You have not shared any LUTs yet.</translation>
    </message>
    <message>
        <source>Bạn chưa chia sẻ preset nào.</source>
        <translation>You have not shared any presets yet.</translation>
    </message>
    <message>
        <source>Chưa có LUT nào trong kho cộng đồng.</source>
        <translation>There are no LUTs in the community store yet.</translation>
    </message>
    <message>
        <source>Chưa có preset nào trong kho cộng đồng.</source>
        <translation>There are no presets in the community store yet.</translation>
    </message>
    <message>
        <source>Xoá %lld mục khỏi cộng đồng…</source>
        <translation>Remove %lld Items from Community…</translation>
    </message>
    <message>
        <source>Xoá khỏi cộng đồng…</source>
        <translation>Remove from Community…</translation>
    </message>
    <message>
        <source>Nội dung không phù hợp</source>
        <translation>Inappropriate content</translation>
    </message>
    <message>
        <source>Spam / không phải preset</source>
        <translation>Spam / not a preset</translation>
    </message>
    <message>
        <source>Vi phạm bản quyền / quyền riêng tư</source>
        <translation>Copyright or privacy violation</translation>
    </message>
    <message>
        <source>Báo cáo</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Xoá %lld mục khỏi kho cộng đồng?</source>
        <translation>Remove %lld items from the community store?</translation>
    </message>
    <message>
        <source>Chọn file .cube</source>
        <translation>Choose .cube files</translation>
    </message>
    <message>
        <source>Bản xem trước</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Đã xoá cả trên Nimbra</source>
        <translation>Also removed from Nimbra</translation>
    </message>
    <message>
        <source>Không có ảnh nào để tải lên</source>
        <translation>No photos to upload</translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n video lớn hơn 5 GB</source>
        <translation>
            <numerusform>Skipped %n video larger than 5 GB</numerusform>
            <numerusform>Skipped %n videos larger than 5 GB</numerusform>
        </translation>
    </message>
    <message>
        <source>Giữ ảnh trên Nimbra</source>
        <translation>Keep photos on Nimbra for</translation>
    </message>
    <message>
        <source>rồi tự xoá</source>
        <translation>then delete them</translation>
    </message>
    <message>
        <source>Ảnh full size để in</source>
        <translation>Full-size photos for printing</translation>
    </message>
    <message>
        <source>Khách tải bản gốc nét để in ảnh lớn.</source>
        <translation>Guests download sharp originals to print large.</translation>
    </message>
    <message>
        <source>Mã PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Khách nhập mã 4–6 số mới xem được album; mã in trên thẻ QR.</source>
        <translation>Guests enter a 4–6 digit PIN to open the album; the PIN is printed on the QR card.</translation>
    </message>
    <message>
        <source>Tìm bằng selfie</source>
        <translation>Find by selfie</translation>
    </message>
    <message>
        <source>Khách chụp selfie, trang lọc ra ảnh có mình. Selfie không rời điện thoại khách.</source>
        <translation>Guests take a selfie and the page finds the photos they are in. The selfie never leaves their phone.</translation>
    </message>
    <message>
        <source>Khách gửi yêu cầu</source>
        <translation>Guest requests</translation>
    </message>
    <message>
        <source>Khách xem bản watermark, chọn ảnh rồi gửi yêu cầu; bạn duyệt mới nhận ảnh đủ chất lượng.</source>
        <translation>Guests see watermarked copies, pick photos and send a request; they get full quality once you approve.</translation>
    </message>
    <message>
        <source>Mỗi ảnh chụp xong tự lên Nimbra (bản 2048px). Khách mời quét QR để xem và tải ảnh, cô dâu chú rể chọn ảnh bằng link riêng.</source>
        <translation>Every shot goes up to Nimbra by itself (at 2048 px). Guests scan the QR code to view and download photos; the couple picks photos through their own link.</translation>
    </message>
    <message>
        <source>Đang tạo…</source>
        <translation>Creating…</translation>
    </message>
    <message>
        <source>Tạo album &amp; mã QR</source>
        <translation>Create album &amp; QR code</translation>
    </message>
    <message>
        <source>4–6 số</source>
        <translation>4–6 digits</translation>
    </message>
    <message>
        <source>1 ngày</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>%lld ngày</source>
        <translation>%lld days</translation>
    </message>
    <message>
        <source>Đã chép ✓</source>
        <translation>Copied ✓</translation>
    </message>
    <message>
        <source>Chép link khách mời</source>
        <translation>Copy guest link</translation>
    </message>
    <message>
        <source>Xong, xem ảnh phiên chụp</source>
        <translation>Done, see the session&apos;s photos</translation>
    </message>
    <message>
        <source>Album cũ “Ảnh đã chỉnh”</source>
        <translation>Old “Edited Photos” album</translation>
    </message>
    <message>
        <source>Ảnh đã chỉnh</source>
        <translation>Edited Photos</translation>
    </message>
    <message>
        <source>Phiên chụp này còn một album thứ hai trên Nimbra (</source>
        <translation>This session still has a second album on Nimbra (</translation>
    </message>
    <message>
        <source> ảnh). Từ nay ảnh chỉnh vào album của phiên chụp.</source>
        <translation> photos). From now on edited photos go to the session&apos;s album.</translation>
    </message>
    <message>
        <source>Chép link cho khách tải ảnh đã chỉnh</source>
        <translation>Copy the link for guests to download the edited photos</translation>
    </message>
    <message>
        <source>Mở album cũ như khách thấy</source>
        <translation>Open the old album as guests see it</translation>
    </message>
    <message>
        <source>Mở album như khách thấy</source>
        <translation>Open the album as guests see it</translation>
    </message>
    <message>
        <source>Chép link chọn ảnh ♥</source>
        <translation>Copy selection link ♥</translation>
    </message>
    <message>
        <source>Link để khách thả tim chọn ảnh trong album ảnh đã chỉnh</source>
        <translation>The link where guests heart the photos they want in the edited album</translation>
    </message>
    <message>
        <source>Xuất thêm ảnh, bật “Gửi lên sau khi xuất” › Nimbra để thêm hoặc thay ảnh trong album này.</source>
        <translation>Export more photos with “Upload after export” › Nimbra on to add or replace photos in this album.</translation>
    </message>
    <message>
        <source>Chuyển </source>
        <translation>Move </translation>
    </message>
    <message>
        <source> ảnh sang album phiên chụp</source>
        <translation> photos to the session&apos;s album</translation>
    </message>
    <message>
        <source>Đang chuyển ảnh sang album phiên chụp…</source>
        <translation>Moving photos to the session&apos;s album…</translation>
    </message>
    <message>
        <source>Ảnh đã có đủ trong album phiên chụp.</source>
        <translation>The session&apos;s album has every photo.</translation>
    </message>
    <message>
        <source>Xoá album cũ…</source>
        <translation>Delete Old Album…</translation>
    </message>
    <message>
        <source>Xoá album cũ “Ảnh đã chỉnh” trên Nimbra?</source>
        <translation>Delete the old “Edited Photos” album on Nimbra?</translation>
    </message>
    <message>
        <source>Link cũ của album này sẽ không mở được nữa. Gửi khách link (mã QR) của album phiên chụp.</source>
        <translation>This album&apos;s old link will stop working. Send guests the link (QR code) of the session&apos;s album.</translation>
    </message>
    <message>
        <source>Xoá album cũ</source>
        <translation>Delete Old Album</translation>
    </message>
    <message>
        <source>Chép link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Mở trang này</source>
        <translation>Open this page</translation>
    </message>
    <message>
        <source>Đang live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Album Nimbra &amp; mã QR</source>
        <translation>Nimbra Album &amp; QR Code</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Ảnh PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Đăng nhập tài khoản Velmora để khách mời quét mã QR là có ảnh mang về ngay.</source>
        <translation>Sign in to your Velmora account so guests can scan a QR code and take their photos home right away.</translation>
    </message>
    <message>
        <source>Chọn hoặc tạo một phiên chụp trước.</source>
        <translation>Choose or create a shooting session first.</translation>
    </message>
    <message>
        <source>Tải ảnh mới lên</source>
        <translation>Upload new photos</translation>
    </message>
    <message>
        <source>Bấm để phóng to</source>
        <translation>Click to enlarge</translation>
    </message>
    <message>
        <source>kèm full size</source>
        <translation>with full size</translation>
    </message>
    <message>
        <source>Đang dừng</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Phóng to QR</source>
        <translation>Enlarge QR</translation>
    </message>
    <message>
        <source>Thẻ QR để in…</source>
        <translation>Printable QR Card…</translation>
    </message>
    <message>
        <source>Link đầy đủ, chỉnh sửa album, dung lượng Nimbra</source>
        <translation>Full links, album settings, Nimbra storage</translation>
    </message>
    <message>
        <source>Link khách mời (mã QR)</source>
        <translation>Guest link (QR code)</translation>
    </message>
    <message>
        <source>Link chọn ảnh (cô dâu chú rể)</source>
        <translation>Selection link (the couple)</translation>
    </message>
    <message>
        <source>Ảnh QR (PNG)…</source>
        <translation>QR Image (PNG)…</translation>
    </message>
    <message>
        <source>Khách đã chọn</source>
        <translation>Client&apos;s Picks</translation>
    </message>
    <message>
        <source>Tạo album ở trên: cô dâu chú rể chọn ảnh bằng link riêng, bạn thấy ngay ở đây.</source>
        <translation>Create the album above: the couple picks photos through their own link and you see them here right away.</translation>
    </message>
    <message>
        <source> ảnh đã chọn</source>
        <translation> photos picked</translation>
    </message>
    <message>
        <source>Chép link chọn ảnh</source>
        <translation>Copy Selection Link</translation>
    </message>
    <message>
        <source>Chọn trong lưới</source>
        <translation>Select in Grid</translation>
    </message>
    <message>
        <source>Chép RAW</source>
        <translation>Copy RAW</translation>
    </message>
    <message>
        <source>Hiện hướng dẫn từng bước</source>
        <translation>Show the step-by-step guide</translation>
    </message>
    <message>
        <source>Tạo album &amp; mã QR…</source>
        <translation>Create Album &amp; QR Code…</translation>
    </message>
    <message>
        <source>Tải mã QR…</source>
        <translation>Download QR Code…</translation>
    </message>
    <message>
        <source>Bỏ qua bước này</source>
        <translation>Skip this step</translation>
    </message>
    <message>
        <source>Sẵn sàng! Cứ chụp, ảnh tự lên cho khách.</source>
        <translation>Ready! Keep shooting: photos go up to the guests by themselves.</translation>
    </message>
    <message>
        <source>Ẩn hướng dẫn</source>
        <translation>Hide the guide</translation>
    </message>
    <message>
        <source>Studio của bạn</source>
        <translation>Your Studio</translation>
    </message>
    <message>
        <source>Ảnh (*.png *.jpg *.jpeg *.heic *.heif *.webp *.tif *.tiff)</source>
        <translation>Images (*.png *.jpg *.jpeg *.heic *.heif *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Đăng nhập để đặt tên và logo studio.</source>
        <translation>Sign in to set the studio&apos;s name and logo.</translation>
    </message>
    <message>
        <source>Tên studio</source>
        <translation>Studio name</translation>
    </message>
    <message>
        <source>Số điện thoại / Zalo</source>
        <translation>Phone / Zalo</translation>
    </message>
    <message>
        <source>Facebook (link hoặc tên trang)</source>
        <translation>Facebook (link or page name)</translation>
    </message>
    <message>
        <source>Instagram (@tên)</source>
        <translation>Instagram (@name)</translation>
    </message>
    <message>
        <source>TikTok (@tên)</source>
        <translation>TikTok (@name)</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Hiện ở cuối trang khách mời và trang chọn ảnh</source>
        <translation>Shown at the foot of the guest page and the selection page</translation>
    </message>
    <message>
        <source>Đã có logo</source>
        <translation>Logo set</translation>
    </message>
    <message>
        <source>Chưa có logo</source>
        <translation>No logo yet</translation>
    </message>
    <message>
        <source>Đổi logo…</source>
        <translation>Change Logo…</translation>
    </message>
    <message>
        <source>Chọn logo…</source>
        <translation>Choose Logo…</translation>
    </message>
    <message>
        <source>Bỏ</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Quét mã để xem ảnh</source>
        <translation>Scan to see the photos</translation>
    </message>
    <message>
        <source>Quét mã để nhận ảnh</source>
        <translation>Scan to get your photos</translation>
    </message>
    <message>
        <source>Chọn ảnh muốn lấy hoặc in, gửi yêu cầu cho studio</source>
        <translation>Pick the photos to get or print and send a request to the studio</translation>
    </message>
    <message>
        <source>Ảnh chụp xong tự hiện, xem và tải về ngay</source>
        <translation>Photos appear as they are taken: view and download right away</translation>
    </message>
    <message>
        <source>Mã PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>Tìm ảnh có bạn bằng một tấm selfie</source>
        <translation>Find photos of you with one selfie</translation>
    </message>
    <message>
        <source>Mở camera
điện thoại</source>
        <translation>Open your
phone camera</translation>
    </message>
    <message>
        <source>Hướng vào
mã QR</source>
        <translation>Point it at
the QR code</translation>
    </message>
    <message>
        <source>Chọn ♥ / 🖨,
gửi yêu cầu</source>
        <translation>Pick ♥ / 🖨,
send a request</translation>
    </message>
    <message>
        <source>Chọn ảnh,
bấm Tải ảnh</source>
        <translation>Pick photos,
tap Download</translation>
    </message>
    <message>
        <source>Không cần cài app · Không cần đăng nhập</source>
        <translation>No app to install · No sign-in</translation>
    </message>
    <message>
        <source>Powered by </source>
        <translation>Powered by </translation>
    </message>
    <message>
        <source>Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới. Xoá phiên cũ</source>
        <translation>Full: the session being shot still uploads, but no new session can start. Delete old sessions</translation>
    </message>
    <message>
        <source>Sắp đầy Nimbra.</source>
        <translation>Nimbra is almost full.</translation>
    </message>
    <message>
        <source>Đã chép link chọn ảnh — gửi cho cô dâu chú rể qua Zalo / Messenger</source>
        <translation>Selection link copied — send it to the couple on Zalo / Messenger</translation>
    </message>
    <message>
        <source>Đăng nhập Velmora</source>
        <translation>Sign in to Velmora</translation>
    </message>
    <message>
        <source>Tài khoản để ảnh lên Nimbra và khách quét QR.</source>
        <translation>The account that puts photos on Nimbra for guests to scan.</translation>
    </message>
    <message>
        <source>Tạo album Nimbra &amp; mã QR</source>
        <translation>Create the Nimbra album &amp; QR code</translation>
    </message>
    <message>
        <source>Làm trước buổi tiệc. Mỗi tấm chụp sau đó tự lên album.</source>
        <translation>Do it before the party. Every shot after that goes up to the album by itself.</translation>
    </message>
    <message>
        <source>Tải mã QR về, in và đặt ở bàn tiệc</source>
        <translation>Download the QR code, print it and put it on the tables</translation>
    </message>
    <message>
        <source>Thẻ A6 có tên phiên, ngày và mã QR (ảnh PNG hoặc PDF).</source>
        <translation>An A6 card with the session&apos;s name, the date and the QR code (PNG image or PDF).</translation>
    </message>
    <message>
        <source>Cắm máy ảnh</source>
        <translation>Connect the camera</translation>
    </message>
    <message>
        <source>Cáp USB-C, bật máy. Lumix: chế độ kết nối PC (Tether).</source>
        <translation>USB-C cable, camera on. Lumix: PC connection mode (Tether).</translation>
    </message>
    <message>
        <source>Chụp thử một tấm, quét QR kiểm tra</source>
        <translation>Take a test shot and scan the QR code to check</translation>
    </message>
    <message>
        <source>Ảnh hiện trên điện thoại sau vài giây là ổn.</source>
        <translation>If the photo shows on the phone after a few seconds, all is well.</translation>
    </message>
    <message>
        <source>Gửi link chọn ảnh cho cô dâu chú rể</source>
        <translation>Send the selection link to the couple</translation>
    </message>
    <message>
        <source>Họ thả tim, bạn bấm Chép RAW là xong.</source>
        <translation>They heart photos; you press Copy RAW and you are done.</translation>
    </message>
    <message>
        <source>Phiên chụp</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Chưa cắm máy ảnh</source>
        <translation>No camera plugged in</translation>
    </message>
    <message>
        <source>%1 · chưa kết nối</source>
        <translation>%1 · not connected</translation>
    </message>
    <message>
        <source>Đã kết nối %1</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <source>%1 · đang chuẩn bị</source>
        <translation>%1 · getting ready</translation>
    </message>
    <message>
        <source>%1 đã chụp</source>
        <translation>%1 taken</translation>
    </message>
    <message>
        <source>Bấm Kết nối để bắt đầu nhận ảnh.</source>
        <translation>Press Connect to start receiving photos.</translation>
    </message>
    <message>
        <source>Cắm máy ảnh bằng cáp USB</source>
        <translation>Plug the camera in with a USB cable</translation>
    </message>
    <message>
        <source>Chưa được phép mở máy ảnh qua USB: cài quy tắc udev của Velmora (xem README), rồi rút và cắm lại máy ảnh.</source>
        <translation>Not allowed to open the camera over USB: install Velmora&apos;s udev rule (see the README), then unplug and replug the camera.</translation>
    </message>
    <message>
        <source>Giống ảnh trước</source>
        <translation>Same as last photo</translation>
    </message>
    <message>
        <source>Nối máy ảnh</source>
        <translation>Connect a Camera</translation>
    </message>
    <message>
        <source>Xuất ảnh lúc nào?</source>
        <translation>When are photos exported?</translation>
    </message>
    <message>
        <source>Gửi ảnh đi đâu?</source>
        <translation>Where do photos go?</translation>
    </message>
    <message>
        <source>Bước %1/%2</source>
        <translation>Step %1/%2</translation>
    </message>
    <message>
        <source>%1 ảnh thử máy sẽ là ảnh đầu tiên của phiên này.</source>
        <translation>%1 test shots will be the first photos of this session.</translation>
    </message>
    <message>
        <source>Kết nối Google một lần khi bật</source>
        <translation>Connect Google once when you switch this on</translation>
    </message>
    <message>
        <source>Gửi các ảnh này lên Nimbra …</source>
        <translation>Send these photos to Nimbra …</translation>
    </message>
    <message>
        <source>Ảnh vào album đã có trên Nimbra, thay bản cũ cùng tên. Sửa cài đặt album trong Nimbra.</source>
        <translation>The photos go into the album that already exists on Nimbra, replacing older copies with the same name. Change the album’s settings in Nimbra.</translation>
    </message>
    <message>
        <source>Đăng nhập tài khoản Velmora để tạo album trên Nimbra.</source>
        <translation>Sign in to your Velmora account to create albums on Nimbra.</translation>
    </message>
    <message>
        <source>Bắt đầu gửi lên</source>
        <translation>Start sending</translation>
    </message>
    <message>
        <source>Không xoá được album cũ, thử lại sau</source>
        <translation>Could not delete the old album, try again later</translation>
    </message>
    <message>
        <source>Đã xoá album cũ, dự án còn một album Nimbra</source>
        <translation>The old album was deleted; the project now has one Nimbra album</translation>
    </message>
    <message>
        <source>Không còn ảnh nào để tải lên (tệp đã bị xoá hoặc di chuyển?)</source>
        <translation>No photos left to upload (were the files deleted or moved?)</translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh lên Nimbra</source>
        <translation>
            <numerusform>Uploading %n photo to Nimbra</numerusform>
            <numerusform>Uploading %n photos to Nimbra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đã xuất của “%@”</source>
        <translation>
            <numerusform>%n exported photo of “%@”</numerusform>
            <numerusform>%n exported photos of “%@”</numerusform>
        </translation>
    </message>
    <message>
        <source>Thông tin máy ảnh</source>
        <translation>Camera Info</translation>
    </message>
    <message>
        <source>Cài đặt camera</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>Cách chụp, kiểm tra kết nối, nhật ký</source>
        <translation>Capture method, connection check, log</translation>
    </message>
    <message>
        <source>Biểu đồ</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Chưa kết nối</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Đã thấy %1</source>
        <translation>Found %1</translation>
    </message>
    <message>
        <source>máy ảnh</source>
        <translation>a camera</translation>
    </message>
    <message>
        <source>Ảnh chụp xong tự về app. Bật chế độ PC/tethering trên máy nếu không thấy.</source>
        <translation>Shots arrive in the app by themselves. Turn on PC/tethering mode on the camera if they do not.</translation>
    </message>
    <message>
        <source>Hẹn giờ: tắt</source>
        <translation>Timer: off</translation>
    </message>
    <message>
        <source>Hẹn giờ: %1s</source>
        <translation>Timer: %1s</translation>
    </message>
    <message>
        <source>Tắt hẹn giờ</source>
        <translation>Timer Off</translation>
    </message>
    <message>
        <source>%1 giây</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Đang đọc thông số… Nếu vẫn trống, mở “Kiểm tra kết nối” › Dò thuộc tính và gửi nhật ký.</source>
        <translation>Reading the settings… If this stays empty, open “Connection check” › Probe Properties and send the log.</translation>
    </message>
    <message>
        <source>Kết nối máy ảnh để chỉnh tốc độ, khẩu độ, ISO, bù sáng, cân bằng trắng ngay trong app.</source>
        <translation>Connect the camera to set shutter speed, aperture, ISO, exposure compensation and white balance right in the app.</translation>
    </message>
    <message>
        <source>%1 %2 · fw %3 · %4 lệnh · Hãng: %5</source>
        <translation>%1 %2 · fw %3 · %4 commands · Maker: %5</translation>
    </message>
    <message>
        <source>Chỉnh sửa album</source>
        <translation>Edit album</translation>
    </message>
    <message>
        <source>Tên album</source>
        <translation>Album name</translation>
    </message>
    <message>
        <source>Tự xoá</source>
        <translation>Auto-delete</translation>
    </message>
    <message>
        <source>Chỉnh sửa album…</source>
        <translation>Edit album…</translation>
    </message>
    <message>
        <source>Đang đọc khuôn mặt </source>
        <translation>Reading faces </translation>
    </message>
    <message>
        <source>Đang tạo bản xem trước </source>
        <translation>Making previews </translation>
    </message>
    <message>
        <source>Tự cập nhật khi chỉnh lại</source>
        <translation>Update when edited again</translation>
    </message>
    <message>
        <source>Lưu lên Google Drive</source>
        <translation>Save to Google Drive</translation>
    </message>
    <message>
        <source>Ẩn bảng phiên chụp (Ctrl+Shift+T)</source>
        <translation>Hide the session panel (Ctrl+Shift+T)</translation>
    </message>
    <message>
        <source>Lưu vào</source>
        <translation>Save into</translation>
    </message>
    <message>
        <source>Loại tệp</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Dùng JPEG thay RAW</source>
        <translation>Use JPEG instead of RAW</translation>
    </message>
    <message>
        <source>Khi có ảnh mới</source>
        <translation>When a new photo arrives</translation>
    </message>
    <message>
        <source>Tên tệp</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Mỗi tấm chụp xong</source>
        <translation>When each shot is done</translation>
    </message>
    <message>
        <source>Ảnh mới</source>
        <translation>New photo</translation>
    </message>
    <message>
        <source>Gửi đi</source>
        <translation>Send out</translation>
    </message>
    <message>
        <source>Ảnh sẽ hiện ở đây ngay sau khi chụp</source>
        <translation>The photo will appear here right after it is taken</translation>
    </message>
    <message>
        <source>%lld ảnh đã lên</source>
        <translation>%lld photos uploaded</translation>
    </message>
    <message>
        <source>d/MM</source>
        <translation>MM/d</translation>
    </message>
    <message>
        <source>xoá %@</source>
        <translation>deleted %@</translation>
    </message>
    <message>
        <source>đang tạm dừng</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>Tạo link &amp; mã QR cho khách khi bật</source>
        <translation>Creates a guest link &amp; QR code when turned on</translation>
    </message>
    <message>
        <source>Quản lý</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Tạo…</source>
        <translation>Create…</translation>
    </message>
    <message>
        <source>Đang tải lên · còn %lld ảnh</source>
        <translation>Uploading · %lld photos left</translation>
    </message>
    <message>
        <source>Kết nối Google khi bật</source>
        <translation>Connects Google when turned on</translation>
    </message>
    <message>
        <source>Ảnh đã chỉnh lên thư mục “Velmora/%@” · %@</source>
        <translation>Edited photos go to the folder “Velmora/%@” · %@</translation>
    </message>
    <message>
        <source>Sửa từng ảnh: tự gửi lại khi về lưới ảnh</source>
        <translation>Edited one at a time: sent again when you go back to the grid</translation>
    </message>
    <message>
        <source>Tắt: ảnh chỉnh lại chờ bạn bấm Cập nhật</source>
        <translation>Off: re-edited photos wait for you to press Update</translation>
    </message>
    <message>
        <source>Chưa có phiên chụp</source>
        <translation>No shooting session yet</translation>
    </message>
    <message>
        <source>Ảnh chụp có dây đang vào “%@”</source>
        <translation>Tethered shots are going into “%@”</translation>
    </message>
    <message>
        <source>Phiên chụp mới…</source>
        <translation>New shooting session…</translation>
    </message>
    <message>
        <source>Mở thư mục trong trình quản lý tệp</source>
        <translation>Open the folder in the file manager</translation>
    </message>
    <message>
        <source>Hiện ảnh mới nhất</source>
        <translation>Show the newest photo</translation>
    </message>
    <message>
        <source>Giữ ảnh đang xem</source>
        <translation>Keep the photo being viewed</translation>
    </message>
    <message>
        <source>Chọn phiên</source>
        <translation>Choose a session</translation>
    </message>
    <message>
        <source>Máy ảnh: %@</source>
        <translation>Camera: %@</translation>
    </message>
    <message>
        <source>Máy chỉ chụp JPEG. Muốn RAW: đặt RAW+FINE trên máy.</source>
        <translation>The camera shoots only JPEG. For RAW, set RAW+FINE on the camera.</translation>
    </message>
    <message>
        <source>Máy chỉ chụp RAW: ảnh gốc nặng (~25–50 MB/ảnh), tốn dung lượng. Muốn JPEG: đặt RAW+FINE trên máy.</source>
        <translation>The camera shoots only RAW: originals are heavy (~25–50 MB per photo) and use much space. For JPEG, set RAW+FINE on the camera.</translation>
    </message>
    <message>
        <source>RAW gốc nặng (~25–50 MB/ảnh): cần nhiều dung lượng.</source>
        <translation>Original RAW files are heavy (~25–50 MB per photo): much space is needed.</translation>
    </message>
    <message>
        <source>%lld ảnh có cả RAW và JPEG cùng tên</source>
        <translation>%lld photos have both a RAW and a JPEG of the same name</translation>
    </message>
    <message>
        <source>Hiện ảnh mới</source>
        <translation>Show the new photo</translation>
    </message>
    <message>
        <source>Loại tệp: %@ · Tên tệp: %@</source>
        <translation>File type: %@ · File name: %@</translation>
    </message>
    <message>
        <source>↑%lld</source>
        <translation>↑%lld</translation>
    </message>
    <message>
        <source>♥ %lld</source>
        <translation>♥ %lld</translation>
    </message>
    <message>
        <source>Đã nối %@</source>
        <translation>Connected to %@</translation>
    </message>
    <message>
        <source>Bảng phiên chụp: máy ảnh, cài đặt phiên, giao khách (%@)</source>
        <translation>Session panel: camera, session settings, client delivery (%@)</translation>
    </message>
    <message>
        <source>Đăng nhập với Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>Đang đăng nhập…</source>
        <translation>Signing in…</translation>
    </message>
    <message>
        <source>Không mở được hộp thoại chọn tệp hoặc thư mục</source>
        <translation>The file or folder dialog could not open</translation>
    </message>
    <message numerus="yes">
        <source>Đã gỡ %n ảnh khỏi “%@”</source>
        <translation>
            <numerusform>Removed %n photo from “%@”</numerusform>
            <numerusform>Removed %n photos from “%@”</numerusform>
        </translation>
    </message>
    <message>
        <source>Máy ảnh không gửi phản hồi PTP</source>
        <translation>The camera sent no PTP response</translation>
    </message>
    <message>
        <source>Máy ảnh trả lời %@</source>
        <translation>The camera answered %@</translation>
    </message>
    <message>
        <source>Đang tìm máy ảnh qua USB…</source>
        <translation>Looking for cameras over USB…</translation>
    </message>
    <message>
        <source>Bỏ qua %@: không phải máy ảnh.</source>
        <translation>Skipping %@: not a camera.</translation>
    </message>
    <message>
        <source>Phát hiện: %@ (%@)</source>
        <translation>Found: %@ (%@)</translation>
    </message>
    <message>
        <source>Máy ảnh đã ngắt kết nối.</source>
        <translation>The camera disconnected.</translation>
    </message>
    <message>
        <source>Máy ảnh đã ngắt kết nối</source>
        <translation>The camera disconnected</translation>
    </message>
    <message>
        <source>Mở phiên làm việc với %@…</source>
        <translation>Opening a session with %@…</translation>
    </message>
    <message>
        <source>Không mở được phiên: %@. Hãy đóng các chương trình khác đang dùng máy ảnh (kể cả trình tự gắn máy ảnh của màn hình nền) nếu đang mở.</source>
        <translation>Could not open a session: %@. Close any other program using the camera (the desktop&apos;s automatic camera mount included) if one is open.</translation>
    </message>
    <message>
        <source>Đã mở phiên. Khả năng: %@</source>
        <translation>Session open. Capabilities: %@</translation>
    </message>
    <message>
        <source>Sẵn sàng. Thẻ nhớ có %lld file (sẽ bỏ qua, chỉ lấy ảnh mới chụp).</source>
        <translation>Ready. The card holds %lld files (skipped: only new shots come in).</translation>
    </message>
    <message>
        <source>Phiên với máy ảnh đã đóng</source>
        <translation>The session with the camera closed</translation>
    </message>
    <message>
        <source>Đã đóng phiên.</source>
        <translation>Session closed.</translation>
    </message>
    <message>
        <source>Chưa mở phiên với máy ảnh.</source>
        <translation>No session open with the camera.</translation>
    </message>
    <message>
        <source>Lệnh hỗ trợ (%lld): %@</source>
        <translation>Supported commands (%lld): %@</translation>
    </message>
    <message>
        <source>Sự kiện hỗ trợ: %@</source>
        <translation>Supported events: %@</translation>
    </message>
    <message>
        <source>CÓ</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>không</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Panasonic capture 0x9404: %@ · InitiateCapture chuẩn: %@</source>
        <translation>Panasonic capture 0x9404: %@ · standard InitiateCapture: %@</translation>
    </message>
    <message>
        <source>Thuộc tính hỗ trợ: %@</source>
        <translation>Supported properties: %@</translation>
    </message>
    <message>
        <source>Máy không công bố thuộc tính PTP chuẩn (ISO/tốc độ/khẩu) — chỉnh trên thân máy.</source>
        <translation>The camera lists no standard PTP properties (ISO/shutter/aperture) — set them on the camera.</translation>
    </message>
    <message>
        <source>Đọc %@</source>
        <translation>Read %@</translation>
    </message>
    <message>
        <source>Đặt %@ = %@</source>
        <translation>Set %@ = %@</translation>
    </message>
    <message>
        <source>Chụp bằng: %@</source>
        <translation>Capturing with: %@</translation>
    </message>
    <message>
        <source>Lệnh tùy chỉnh %@</source>
        <translation>Custom command %@</translation>
    </message>
    <message>
        <source>Dữ liệu (%lld byte): %@</source>
        <translation>Data (%lld bytes): %@</translation>
    </message>
    <message>
        <source>Sự kiện PTP: %@</source>
        <translation>PTP event: %@</translation>
    </message>
    <message>
        <source>Ảnh mới: %@ %lld×%lld (%lld KB)</source>
        <translation>New photo: %@ %lld×%lld (%lld KB)</translation>
    </message>
    <message>
        <source>Tải lại %@…</source>
        <translation>Downloading %@ again…</translation>
    </message>
    <message>
        <source>Không lưu được %@: %@</source>
        <translation>Could not save %@: %@</translation>
    </message>
    <message>
        <source>Tải %@ lỗi: nhận %lld/%lld byte</source>
        <translation>Download of %@ failed: received %lld/%lld bytes</translation>
    </message>
    <message>
        <source>Không nhận %@ (đang tắt nhận ảnh) — ảnh vẫn trên thẻ.</source>
        <translation>Not taking %@ (receiving photos is off) — the photo stays on the card.</translation>
    </message>
    <message>
        <source>Máy ảnh chỉ chụp RAW nhưng phiên chọn JPEG — app vẫn nhập RAW để không mất ảnh.</source>
        <translation>The camera shoots RAW only but the session chose JPEG — the app imports the RAW so no photo is lost.</translation>
    </message>
    <message>
        <source>Máy ảnh chỉ chụp JPEG nhưng phiên chọn RAW — app vẫn nhập JPEG để không mất ảnh.</source>
        <translation>The camera shoots JPEG only but the session chose RAW — the app imports the JPEG so no photo is lost.</translation>
    </message>
    <message>
        <source>Ảnh %@ có thể mất tên nếu mất điện: %@</source>
        <translation>Photo %@ may lose its name if the power fails: %@</translation>
    </message>
    <message>
        <source>Không đặt được tên %@ (%@); ảnh vẫn được giữ ở %@</source>
        <translation>Could not name %@ (%@); the photo is kept at %@</translation>
    </message>
    <message>
        <source>Đã lưu: %@</source>
        <translation>Saved: %@</translation>
    </message>
    <message>
        <source>Đã mở phiên qua Wi-Fi.</source>
        <translation>Session open over Wi-Fi.</translation>
    </message>
    <message>
        <source>Đã mở phiên qua Wi-Fi — %@.</source>
        <translation>Session open over Wi-Fi — %@.</translation>
    </message>
    <message>
        <source>%@ lỗi: %@</source>
        <translation>%@ failed: %@</translation>
    </message>
    <message>
        <source>%@ → đã gửi (%lld byte dữ liệu)</source>
        <translation>%@ → sent (%lld bytes of data)</translation>
    </message>
    <message>
        <source>%@: không có phản hồi (%@ s)</source>
        <translation>%@: no response (%@ s)</translation>
    </message>
    <message>
        <source>Máy ảnh không phản hồi (%@ s)</source>
        <translation>The camera did not respond (%@ s)</translation>
    </message>
    <message>
        <source>Live view: cỡ có thể chọn %@</source>
        <translation>Live view: sizes to choose from %@</translation>
    </message>
    <message>
        <source>Live view: chọn %lld×%lld</source>
        <translation>Live view: chose %lld×%lld</translation>
    </message>
    <message>
        <source>Quay: bắt đầu</source>
        <translation>Recording: started</translation>
    </message>
    <message>
        <source>Quay: dừng</source>
        <translation>Recording: stopped</translation>
    </message>
    <message>
        <source>Quay: máy ảnh không nhận (%@)</source>
        <translation>Recording: the camera refused (%@)</translation>
    </message>
    <message>
        <source>Quay: máy ảnh đã ghi clip</source>
        <translation>Recording: the camera saved the clip</translation>
    </message>
    <message>
        <source>Quay: bắt đầu (trên máy ảnh)</source>
        <translation>Recording: started (on the camera)</translation>
    </message>
    <message>
        <source>Bấm Dự án mới rồi Phiên chụp ảnh: phiên mới mang tên bạn gõ, hoặc tên theo ngày giờ; ảnh chụp vào thẳng đó.</source>
        <translation>Press New Project, then Shooting Session: the new session takes the name you type, or one by date and time, and shots go straight into it.</translation>
    </message>
    <message>
        <source>Album mới “%@”</source>
        <translation>New album “%@”</translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đã lên</source>
        <translation>
            <numerusform>%n photo uploaded</numerusform>
            <numerusform>%n photos uploaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh đang chờ</source>
        <translation>
            <numerusform>%n photo waiting</numerusform>
            <numerusform>%n photos waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh chờ cập nhật</source>
        <translation>
            <numerusform>%n photo to update</numerusform>
            <numerusform>%n photos to update</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cập nhật %n ảnh đã chỉnh lại</source>
        <translation>
            <numerusform>Update %n re-edited photo</numerusform>
            <numerusform>Update %n re-edited photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã tải %@ (%@ MB) trong %@ s</source>
        <translation>Downloaded %@ (%@ MB) in %@ s</translation>
    </message>
    <message>
        <source>Máy Canon không công bố lệnh chụp từ xa — hãy bấm nút chụp trên máy.</source>
        <translation>This Canon lists no remote capture command — press the shutter button on the camera.</translation>
    </message>
    <message>
        <source>%@: đọc thông số chụp…</source>
        <translation>%@: reading the shooting settings…</translation>
    </message>
    <message>
        <source>Đổi chế độ chụp → đọc lại các thông số</source>
        <translation>Shooting mode changed → reading the settings again</translation>
    </message>
    <message>
        <source>PTP/IP: gửi lỗi %@</source>
        <translation>PTP/IP: send failed %@</translation>
    </message>
    <message>
        <source>PTP/IP: đã nối %@:%@</source>
        <translation>PTP/IP: connected to %@:%@</translation>
    </message>
    <message>
        <source>%@: máy ảnh nhận kết nối</source>
        <translation>%@: the camera accepted the connection</translation>
    </message>
    <message>
        <source>PTP/IP: máy ảnh nhận kết nối (số %@)</source>
        <translation>PTP/IP: the camera accepted the connection (number %@)</translation>
    </message>
    <message>
        <source>%@: không mở được cổng sự kiện %@ (%@) — vẫn tiếp tục.</source>
        <translation>%@: could not open event port %@ (%@) — going on without it.</translation>
    </message>
    <message>
        <source>PTP/IP: máy ảnh không trả lời kịp</source>
        <translation>PTP/IP: the camera did not answer in time</translation>
    </message>
    <message>
        <source>PTP/IP: lệnh đã bị hủy</source>
        <translation>PTP/IP: the command was cancelled</translation>
    </message>
    <message>
        <source>PTP/IP: kênh sự kiện đóng</source>
        <translation>PTP/IP: the event channel closed</translation>
    </message>
    <message>
        <source>PTP/IP: kênh sự kiện đóng (%@)</source>
        <translation>PTP/IP: the event channel closed (%@)</translation>
    </message>
    <message>
        <source>USB: hết thời gian chờ</source>
        <translation>USB: timed out</translation>
    </message>
    <message>
        <source>USB: endpoint bị dừng</source>
        <translation>USB: endpoint stalled</translation>
    </message>
    <message>
        <source>USB: thiết bị không còn</source>
        <translation>USB: the device is gone</translation>
    </message>
    <message>
        <source>USB: truyền dữ liệu lỗi</source>
        <translation>USB: transfer failed</translation>
    </message>
    <message>
        <source>Máy ảnh không trở lại trạng thái chờ; đặt lại thiết bị USB</source>
        <translation>The camera did not return to idle; resetting the USB device</translation>
    </message>
    <message>
        <source>Tên ảnh không hợp lệ</source>
        <translation>Invalid photo name</translation>
    </message>
    <message>
        <source>Máy chủ trả cách chia phần video không hợp lệ</source>
        <translation>The server returned an invalid way to split the video into parts</translation>
    </message>
    <message>
        <source>Hàng đợi tải ảnh “%@” đang được một cửa sổ Velmora Photo khác dùng; cửa sổ này không gửi ảnh.</source>
        <translation>The upload queue “%@” is in use by another Velmora Photo window; this window does not send photos.</translation>
    </message>
    <message>
        <source>Không lưu được hàng đợi: %@</source>
        <translation>Could not save the queue: %@</translation>
    </message>
    <message>
        <source>Mã album “%@” không hợp lệ — bỏ các ảnh gửi vào album này</source>
        <translation>Album id “%@” is invalid — dropping the photos sent to this album</translation>
    </message>
    <message>
        <source>Phiên đăng nhập không hợp lệ</source>
        <translation>Invalid sign-in session</translation>
    </message>
    <message>
        <source>Máy chủ không trả lời xong trong %1 giây</source>
        <translation>The server did not finish replying within %1 seconds</translation>
    </message>
    <message>
        <source>Không có quyền mở thiết bị USB</source>
        <translation>No permission to open the USB device</translation>
    </message>
    <message>
        <source>Thiết bị không có giao diện PTP</source>
        <translation>The device has no PTP interface</translation>
    </message>
    <message>
        <source>Không mở được thiết bị USB</source>
        <translation>Could not open the USB device</translation>
    </message>
    <message>
        <source>Không chiếm được giao diện PTP: %@</source>
        <translation>Could not claim the PTP interface: %@</translation>
    </message>
    <message>
        <source>Chưa mở phiên với máy ảnh</source>
        <translation>No session open with the camera</translation>
    </message>
    <message>
        <source>PTP/IP: bỏ phản hồi của lệnh cũ (mã giao dịch %lld)</source>
        <translation>PTP/IP: dropped the response to an old command (transaction %lld)</translation>
    </message>
    <message>
        <source>PTP/IP: gói lạ kiểu %@ (%lld byte)</source>
        <translation>PTP/IP: unknown packet type %@ (%lld bytes)</translation>
    </message>
    <message>
        <source>Đo sáng 0x020000B0: %@</source>
        <translation>Metering 0x020000B0: %@</translation>
    </message>
    <message>
        <source>Giao dịch đã bị huỷ</source>
        <translation>The transaction was cancelled</translation>
    </message>
    <message>
        <source>Khối PTP hỏng (độ dài %lld), bỏ qua</source>
        <translation>Damaged PTP container (length %lld), skipped</translation>
    </message>
    <message>
        <source>Khối PTP hỏng (độ dài %lld)</source>
        <translation>Damaged PTP container (length %lld)</translation>
    </message>
    <message>
        <source>Bỏ qua khối PTP của giao dịch cũ %lld (%@)</source>
        <translation>Skipped a PTP container of old transaction %lld (%@)</translation>
    </message>
    <message>
        <source>Máy ảnh đã sẵn sàng lại sau giao dịch %lld</source>
        <translation>The camera is ready again after transaction %lld</translation>
    </message>
    <message>
        <source>Nhấn nửa (lấy nét)</source>
        <translation>Half press (focus)</translation>
    </message>
    <message>
        <source>Nhấn hết (chụp)</source>
        <translation>Full press (shoot)</translation>
    </message>
    <message>
        <source>Nhả hết</source>
        <translation>Full release</translation>
    </message>
    <message>
        <source>Nhả nửa</source>
        <translation>Half release</translation>
    </message>
    <message>
        <source>Canon: máy không nhận RequestDevicePropValue %@ (%@) — chỉ đọc thông số qua sự kiện.</source>
        <translation>Canon: the camera refused RequestDevicePropValue %@ (%@) — reading settings from events only.</translation>
    </message>
    <message>
        <source>Đặt %@ = %@%@</source>
        <translation>Set %@ = %@%@</translation>
    </message>
    <message>
        <source>Canon: RemoteReleaseOn (nửa → hết) / RemoteReleaseOff</source>
        <translation>Canon: RemoteReleaseOn (half → full) / RemoteReleaseOff</translation>
    </message>
    <message>
        <source>Canon EOS: bật chế độ sự kiện + điều khiển từ xa (SetRemoteMode 1)…</source>
        <translation>Canon EOS: turning on event mode + remote control (SetRemoteMode 1)…</translation>
    </message>
    <message>
        <source>Canon EOS: bật chế độ sự kiện (không bật remote mode)…</source>
        <translation>Canon EOS: turning on event mode (without remote mode)…</translation>
    </message>
    <message>
        <source>SetEventMode lỗi: %@</source>
        <translation>SetEventMode failed: %@</translation>
    </message>
    <message>
        <source>SetRemoteMode lỗi: %@ — tiếp tục chỉ với chế độ sự kiện.</source>
        <translation>SetRemoteMode failed: %@ — going on with event mode only.</translation>
    </message>
    <message>
        <source>Canon GetEvent lỗi: %@</source>
        <translation>Canon GetEvent failed: %@</translation>
    </message>
    <message>
        <source>Canon GetEvent đầu tiên: %lld byte, %lld bản ghi — %@</source>
        <translation>Canon first GetEvent: %lld bytes, %lld records — %@</translation>
    </message>
    <message>
        <source>Canon %@: bản ghi ngắn %lld byte</source>
        <translation>Canon %@: short record of %lld bytes</translation>
    </message>
    <message>
        <source>Canon RequestObjectTransfer: %@ · handle %@ · %lld byte (ảnh trong bộ nhớ tạm)</source>
        <translation>Canon RequestObjectTransfer: %@ · handle %@ · %lld bytes (photo in temporary memory)</translation>
    </message>
    <message>
        <source>Canon: máy sắp tự tắt nguồn (WillSoonShutdown).</source>
        <translation>Canon: the camera will turn itself off soon (WillSoonShutdown).</translation>
    </message>
    <message>
        <source>Canon sự kiện %@ (%lld byte): %@</source>
        <translation>Canon event %@ (%lld bytes): %@</translation>
    </message>
    <message>
        <source>  thuộc tính %@ = %@ (%lld byte)</source>
        <translation>  property %@ = %@ (%lld bytes)</translation>
    </message>
    <message>
        <source>  %@: %lld giá trị cho phép (kiểu %lld)</source>
        <translation>  %@: %lld allowed values (type %lld)</translation>
    </message>
    <message>
        <source>Canon: không đọc được danh sách file trên thẻ — chỉ chờ máy báo ảnh mới.</source>
        <translation>Canon: could not read the list of files on the card — waiting for the camera to report new photos only.</translation>
    </message>
    <message>
        <source>Canon: thẻ có %lld mục — sẽ so danh sách để lấy ảnh mới.</source>
        <translation>Canon: the card holds %lld items — the list will be compared to find new photos.</translation>
    </message>
    <message>
        <source>Canon: file mới trên thẻ %@ · handle %@</source>
        <translation>Canon: new file on the card %@ · handle %@</translation>
    </message>
    <message>
        <source>Lệnh chuẩn (Apple)</source>
        <translation>Standard command (Apple)</translation>
    </message>
    <message>
        <source>Fujifilm: máy ảnh tự chụp được, ảnh tự vào app (PriorityMode = máy ảnh)</source>
        <translation>Fujifilm: the camera can shoot by itself, photos come into the app (PriorityMode = camera)</translation>
    </message>
    <message>
        <source>Fujifilm lấy nét</source>
        <translation>Fujifilm focus</translation>
    </message>
    <message>
        <source>Fujifilm chụp</source>
        <translation>Fujifilm capture</translation>
    </message>
    <message>
        <source>Fujifilm: lấy nét không đạt — vẫn chụp</source>
        <translation>Fujifilm: focus not achieved — shooting anyway</translation>
    </message>
    <message>
        <source>Fujifilm: xoá ảnh khỏi bộ đệm %@</source>
        <translation>Fujifilm: removing the photo from the buffer %@</translation>
    </message>
    <message>
        <source>Fujifilm: không xoá được ảnh khỏi bộ đệm (%@) — máy có thể không gửi ảnh tiếp theo</source>
        <translation>Fujifilm: could not remove the photo from the buffer (%@) — the camera may not send the next photo</translation>
    </message>
    <message>
        <source>Fujifilm ghi thẻ (0xD20C) = %lld, cho phép [%@]</source>
        <translation>Fujifilm card recording (0xD20C) = %lld, allowed [%@]</translation>
    </message>
    <message>
        <source>Fujifilm: lưu cả vào thẻ nhớ (MediaRecord = %lld)</source>
        <translation>Fujifilm: also saving to the memory card (MediaRecord = %lld)</translation>
    </message>
    <message>
        <source>Fujifilm núm chế độ = %@</source>
        <translation>Fujifilm mode dial = %@</translation>
    </message>
    <message>
        <source>Nikon chụp (lưu thẻ)</source>
        <translation>Nikon capture (to the card)</translation>
    </message>
    <message>
        <source>Nikon chụp (vào bộ nhớ máy)</source>
        <translation>Nikon capture (to camera memory)</translation>
    </message>
    <message>
        <source>OM System: chế độ PC</source>
        <translation>OM System: PC mode</translation>
    </message>
    <message>
        <source>OM System nhấn chụp</source>
        <translation>OM System shutter press</translation>
    </message>
    <message>
        <source>OM System nhả</source>
        <translation>OM System release</translation>
    </message>
    <message>
        <source>Máy hỗ trợ lệnh Panasonic — đọc thông số chụp…</source>
        <translation>The camera supports Panasonic commands — reading the shooting settings…</translation>
    </message>
    <message>
        <source>%@: danh sách lạ (%lld byte) %@</source>
        <translation>%@: unexpected list (%lld bytes) %@</translation>
    </message>
    <message>
        <source>%@: giá trị lạ %@</source>
        <translation>%@: unexpected value %@</translation>
    </message>
    <message>
        <source>Dò %lld thuộc tính Panasonic…</source>
        <translation>Probing %lld Panasonic properties…</translation>
    </message>
    <message>
        <source>Dò xong.</source>
        <translation>Probe finished.</translation>
    </message>
    <message>
        <source>Sony: bắt tay SDIO (PC Remote)…</source>
        <translation>Sony: SDIO handshake (PC Remote)…</translation>
    </message>
    <message>
        <source>Sony: sẵn sàng điều khiển — đọc thông số chụp…</source>
        <translation>Sony: ready for control — reading the shooting settings…</translation>
    </message>
    <message>
        <source>Sony %@ lỗi: %@</source>
        <translation>Sony %@ failed: %@</translation>
    </message>
    <message>
        <source>Sony: giao thức %lld, %lld byte thông tin mở rộng</source>
        <translation>Sony: protocol %lld, %lld bytes of extended information</translation>
    </message>
    <message>
        <source>Sony GetAllDevicePropData lỗi: %@</source>
        <translation>Sony GetAllDevicePropData failed: %@</translation>
    </message>
    <message>
        <source>Sony: %lld thuộc tính</source>
        <translation>Sony: %lld properties</translation>
    </message>
    <message>
        <source>Sony nhấn nửa (lấy nét)</source>
        <translation>Sony half press (focus)</translation>
    </message>
    <message>
        <source>Sony nhấn hết (chụp)</source>
        <translation>Sony full press (shoot)</translation>
    </message>
    <message>
        <source>Sony nhả hết</source>
        <translation>Sony full release</translation>
    </message>
    <message>
        <source>Sony nhả nửa</source>
        <translation>Sony half release</translation>
    </message>
    <message>
        <source>Sony quay: đổi %@</source>
        <translation>Sony recording: changed %@</translation>
    </message>
    <message>
        <source>Máy ảnh trả lời không đúng HTTP</source>
        <translation>The camera did not answer in proper HTTP</translation>
    </message>
    <message>
        <source>Máy ảnh trả lời quá dài</source>
        <translation>The camera&apos;s answer is too long</translation>
    </message>
    <message>
        <source>Máy ảnh ngắt giữa chừng</source>
        <translation>The camera broke off midway</translation>
    </message>
    <message>
        <source>Địa chỉ không hợp lệ: %@</source>
        <translation>Invalid address: %@</translation>
    </message>
    <message>
        <source>Header không hợp lệ: %@</source>
        <translation>Invalid header: %@</translation>
    </message>
    <message>
        <source>Không khởi tạo được HTTP</source>
        <translation>Could not set up HTTP</translation>
    </message>
    <message>
        <source>HTTP dừng bất thường</source>
        <translation>HTTP stopped unexpectedly</translation>
    </message>
    <message>
        <source>Wi-Fi: thẻ nhớ #%lld: %@</source>
        <translation>Wi-Fi: memory card #%lld: %@</translation>
    </message>
    <message>
        <source>Wi-Fi: tải %@ lỗi: %@</source>
        <translation>Wi-Fi: download of %@ failed: %@</translation>
    </message>
    <message>
        <source>Wi-Fi: tải %@ → HTTP %lld</source>
        <translation>Wi-Fi: download of %@ → HTTP %lld</translation>
    </message>
    <message>
        <source>Wi-Fi: tải %@ lỗi: %@; ảnh vẫn được giữ ở %@</source>
        <translation>Wi-Fi: download of %@ failed: %@; the photo is kept at %@</translation>
    </message>
    <message>
        <source>Wi-Fi: %@ có thể mất tên nếu mất điện: %@</source>
        <translation>Wi-Fi: %@ may lose its name if the power fails: %@</translation>
    </message>
    <message>
        <source>Wi-Fi: ddd lần %lld: %lld %@</source>
        <translation>Wi-Fi: ddd attempt %lld: %lld %@</translation>
    </message>
    <message>
        <source>Wi-Fi: chụp → %@</source>
        <translation>Wi-Fi: capture → %@</translation>
    </message>
    <message>
        <source>Wi-Fi: lấy nét → %@</source>
        <translation>Wi-Fi: focus → %@</translation>
    </message>
    <message>
        <source>dừng quay</source>
        <translation>stop recording</translation>
    </message>
    <message>
        <source>quay video</source>
        <translation>record video</translation>
    </message>
    <message>
        <source>Wi-Fi: lấy nét tại %@ → %@</source>
        <translation>Wi-Fi: focus at %@ → %@</translation>
    </message>
    <message>
        <source>Xuat</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>album</source>
        <translation>albums</translation>
    </message>
    <message>
        <source>khách chọn</source>
        <translation>client picks</translation>
    </message>
    <message>
        <source>phiên live</source>
        <translation>live sessions</translation>
    </message>
    <message>
        <source>Đang tải…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Ảnh gốc</source>
        <translation>Originals</translation>
    </message>
    <message>
        <source>%1 ảnh</source>
        <translation>%1 photos</translation>
    </message>
    <message>
        <source>mới</source>
        <translation>new</translation>
    </message>
    <message>
        <source>So sánh ảnh trùng tên</source>
        <translation>Compare same-name photos</translation>
    </message>
    <message>
        <source>Chạm vào ảnh muốn giữ. Ảnh mới thay đúng chỗ ảnh cũ, tim của khách vẫn còn.</source>
        <translation>Tap the photo to keep. A new photo takes the old one&apos;s place, and the clients&apos; hearts stay.</translation>
    </message>
    <message>
        <source>Giữ tất cả ảnh cũ</source>
        <translation>Keep all old photos</translation>
    </message>
    <message>
        <source>Thay tất cả</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Ảnh cũ (trên album)</source>
        <translation>Old photo (in the album)</translation>
    </message>
    <message>
        <source>Để sau</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Ảnh lên Nimbra (bản 2048px), có ngay link và mã QR cho khách. Sửa lại được mọi thứ trong Chỉnh sửa album.</source>
        <translation>Photos go up to Nimbra (2048px copies), with a link and QR code for your clients right away. Everything can be changed later in Edit album.</translation>
    </message>
    <message>
        <source>Tên album (in trên thẻ QR)</source>
        <translation>Album name (printed on the QR card)</translation>
    </message>
    <message>
        <source>Để nguyên cũng được — đổi sau trong Chỉnh sửa album.</source>
        <translation>Fine to leave as is — change it later in Edit album.</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Tiếp</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tạo album mới</source>
        <translation>New album</translation>
    </message>
    <message>
        <source>Chọn ảnh, đặt tên, ngày tự xoá — có ngay link và mã QR cho khách</source>
        <translation>Pick photos, a name and a deletion date — get a link and QR code for clients right away</translation>
    </message>
    <message>
        <source>ảnh</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>Về danh sách dự án (Ctrl+Shift+0)</source>
        <translation>Back to the projects (Ctrl+Shift+0)</translation>
    </message>
    <message>
        <source>Tải lại</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Xong</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Album Nimbra của bạn</source>
        <translation>Your Nimbra albums</translation>
    </message>
    <message>
        <source>ảnh đã giao</source>
        <translation>photos delivered</translation>
    </message>
    <message>
        <source>ảnh khách chọn</source>
        <translation>photos picked by clients</translation>
    </message>
    <message>
        <source>tự xoá trong 7 ngày</source>
        <translation>deleted within 7 days</translation>
    </message>
    <message>
        <source>Chọn ảnh</source>
        <translation>Choose photos</translation>
    </message>
    <message>
        <source>♥ %1 mới</source>
        <translation>♥ %1 new</translation>
    </message>
    <message>
        <source>Mở album trên Nimbra</source>
        <translation>Open the album on Nimbra</translation>
    </message>
    <message>
        <source>Chưa gửi gì lên Nimbra. Tạo album &amp; mã QR khi chuẩn bị phiên chụp, hoặc bật “Gửi lên sau khi xuất” › Nimbra khi xuất ảnh. Ảnh đã xuất trước đây: tab Đã xuất › nút ☁︎↑.</source>
        <translation>Nothing sent to Nimbra yet. Create an album &amp; QR code when you prepare a shoot, or turn on “Upload after export” › Nimbra when you export. Photos exported earlier: Finished tab › ☁︎↑ button.</translation>
    </message>
    <message>
        <source>Chép link khách mời, link chọn ảnh, mở album</source>
        <translation>Copy the guest link or the picks link, open the album</translation>
    </message>
    <message>
        <source>Đang chờ</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Album này thuộc tài khoản khác — app đang đăng nhập %@. Đăng xuất ở Tài khoản &amp; dịch vụ để đổi tài khoản.</source>
        <translation>This album belongs to another account — the app is signed in as %@. Sign out in Account &amp; Services to switch accounts.</translation>
    </message>
    <message>
        <source>♥ %@ mới</source>
        <translation>♥ %@ new</translation>
    </message>
    <message>
        <source>Nimbra sắp đầy — xem album, xoá album cũ (Ctrl+Shift+K)</source>
        <translation>Nimbra is nearly full — see albums, delete old ones (Ctrl+Shift+K)</translation>
    </message>
    <message>
        <source>Album trên Nimbra: QR, link, ảnh khách chọn (Ctrl+Shift+K)</source>
        <translation>Albums on Nimbra: QR codes, links, client picks (Ctrl+Shift+K)</translation>
    </message>
    <message>
        <source>Giao ảnh live</source>
        <translation>Live delivery</translation>
    </message>
    <message>
        <source>Link chọn ảnh</source>
        <translation>Picking link</translation>
    </message>
    <message>
        <source>%1 / %2 ảnh</source>
        <translation>%1 / %2 photos</translation>
    </message>
    <message>
        <source>Full size %1 / %2</source>
        <translation>Full size %1 / %2</translation>
    </message>
    <message>
        <source>Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới.</source>
        <translation>Full: the session being shot still uploads, but no new session can start.</translation>
    </message>
    <message>
        <source>♥ Mới</source>
        <translation>♥ New</translation>
    </message>
    <message>
        <source>Giữ ảnh cũ</source>
        <translation>Keep old photos</translation>
    </message>
    <message>
        <source>Thay %1 ảnh</source>
        <translation>Replace %1 photos</translation>
    </message>
    <message>
        <source>Đang tải lên %1 ảnh…</source>
        <translation>Uploading %1 photos…</translation>
    </message>
    <message>
        <source>Tên &amp; ngày tự xoá</source>
        <translation>Name &amp; deletion date</translation>
    </message>
    <message>
        <source>Tuỳ chọn cho khách</source>
        <translation>Guest options</translation>
    </message>
    <message>
        <source>%1 (để trống thì đặt tên này)</source>
        <translation>%1 (used when left empty)</translation>
    </message>
    <message>
        <source>Chọn ít nhất một ảnh để đi tiếp.</source>
        <translation>Choose at least one photo to go on.</translation>
    </message>
    <message>
        <source>Tạo album và gửi %1 ảnh lên</source>
        <translation>Create the album and upload %1 photos</translation>
    </message>
    <message>
        <source>Đang đọc %1 ảnh…</source>
        <translation>Reading %1 photos…</translation>
    </message>
    <message>
        <source>✓ %1 ảnh đã chọn · bấm để thêm</source>
        <translation>✓ %1 photos chosen · click to add more</translation>
    </message>
    <message>
        <source>Chưa có album nào trên Nimbra. Bấm “Tạo album mới” để chọn ảnh và gửi link cho khách ngay.</source>
        <translation>No albums on Nimbra yet. Click “New album” to choose photos and send your clients a link right away.</translation>
    </message>
    <message>
        <source>Không có album nào ở mục này.</source>
        <translation>No albums here.</translation>
    </message>
    <message>
        <source>Bấm “Tạo album mới”, chọn ảnh: bản 2048px lên Nimbra, có ngay link và mã QR để gửi khách.</source>
        <translation>Click “New album” and choose photos: 2048px copies go up to Nimbra, with a link and QR code to send your clients right away.</translation>
    </message>
    <message>
        <source>%@ đang chờ</source>
        <translation>%@ waiting</translation>
    </message>
    <message>
        <source>♥ %@ ảnh khách chọn</source>
        <translation>♥ %@ picked by clients</translation>
    </message>
    <message>
        <source>đang dừng</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>lên lúc </source>
        <translation>uploaded </translation>
    </message>
    <message numerus="yes">
        <source>Đang tải %n ảnh lên Nimbra…</source>
        <translation>
            <numerusform>Uploading %n photo to Nimbra…</numerusform>
            <numerusform>Uploading %n photos to Nimbra…</numerusform>
        </translation>
    </message>
    <message>
        <source>Không có ảnh nào đang tải lên</source>
        <translation>No photos are uploading</translation>
    </message>
    <message numerus="yes">
        <source>… và %n ảnh nữa</source>
        <translation>
            <numerusform>… and %n more photo</numerusform>
            <numerusform>… and %n more photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Đã chép link khách mời</source>
        <translation>Guest link copied</translation>
    </message>
    <message>
        <source>Xoá album “%@”?</source>
        <translation>Delete the album “%@”?</translation>
    </message>
    <message>
        <source>Xoá %lld album?</source>
        <translation>Delete %lld albums?</translation>
    </message>
    <message>
        <source>Từ lúc này khách mời và cô dâu chú rể không mở được link; album tới ngày tự xoá thì xoá hẳn luôn. Ảnh trên máy bạn và trên Google Drive không bị ảnh hưởng.</source>
        <translation>From now on guests and the couple cannot open the link; when the album reaches its deletion date it is deleted for good. Photos on your computer and on Google Drive are not affected.</translation>
    </message>
    <message>
        <source>Đang live: %@. Xoá album sẽ dừng live, ảnh chụp tiếp chỉ lưu trên máy.</source>
        <translation>Live now: %@. Deleting the album stops the live delivery; later shots are only kept on this computer.</translation>
    </message>
    <message>
        <source>Đã chuyển “%@” vào Thùng rác Nimbra</source>
        <translation>Moved “%@” to the Nimbra trash</translation>
    </message>
    <message>
        <source>Đã chép link chọn ảnh</source>
        <translation>Picks link copied</translation>
    </message>
    <message>
        <source>Xoá album…</source>
        <translation>Delete album…</translation>
    </message>
    <message>
        <source>Bấm để chọn ảnh, video hoặc thư mục, hoặc kéo thả vào đây · JPEG, HEIC, RAW, video</source>
        <translation>Click to choose photos, videos or folders, or drop them here · JPEG, HEIC, RAW, video</translation>
    </message>
    <message>
        <source>Chọn một album bên trái để lấy mã QR, chép link gửi khách và xem ảnh khách đã chọn.</source>
        <translation>Choose an album on the left to get its QR code, copy the link for your clients and see the photos they picked.</translation>
    </message>
    <message>
        <source>Đã chuyển %lld album vào Thùng rác Nimbra</source>
        <translation>Moved %lld albums to the Nimbra trash</translation>
    </message>
    <message>
        <source>Khách đã gửi lựa chọn</source>
        <translation>The client sent their picks</translation>
    </message>
    <message>
        <source>Đổi tên, ngày tự xoá, mã PIN, tìm bằng selfie</source>
        <translation>Rename, deletion date, PIN, selfie search</translation>
    </message>
    <message>
        <source>dung lượng</source>
        <translation>storage</translation>
    </message>
    <message>
        <source>Mở trang</source>
        <translation>Open Page</translation>
    </message>
    <message>
        <source>Chỉnh ảnh</source>
        <translation>Edit Photos</translation>
    </message>
    <message>
        <source>Mở thư mục</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>PDF để in…</source>
        <translation>PDF for Printing…</translation>
    </message>
    <message>
        <source>Xoá album</source>
        <translation>Delete Album</translation>
    </message>
    <message>
        <source>Đặt làm ảnh bìa</source>
        <translation>Set as Cover</translation>
    </message>
    <message>
        <source>Chọn đúng 1 ảnh</source>
        <translation>Select exactly 1 photo</translation>
    </message>
    <message>
        <source>Ảnh bìa</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Xem trên trang khách</source>
        <translation>View on the Guest Page</translation>
    </message>
    <message>
        <source>Xoá khỏi album</source>
        <translation>Remove from Album</translation>
    </message>
    <message>
        <source>Bìa</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Ảnh hiện khi chia sẻ link (Zalo, Messenger, Facebook)</source>
        <translation>The photo shown when the link is shared (Zalo, Messenger, Facebook)</translation>
    </message>
    <message>
        <source>Tuỳ chọn ảnh</source>
        <translation>Photo options</translation>
    </message>
    <message>
        <source>Album chưa có ảnh.</source>
        <translation>The album has no photos yet.</translation>
    </message>
    <message>
        <source>Đã đặt ảnh bìa — hiện khi chia sẻ link</source>
        <translation>Cover set — shown when the link is shared</translation>
    </message>
    <message>
        <source>Từ lúc này khách mời và cô dâu chú rể không còn thấy các ảnh này</source>
        <translation>From now on guests and the couple no longer see these photos</translation>
    </message>
    <message>
        <source>Ảnh trên máy bạn không bị ảnh hưởng.</source>
        <translation>Photos on your computer are not affected.</translation>
    </message>
    <message>
        <source>Album “%@” đang live — vẫn xoá?</source>
        <translation>The album “%@” is live — delete it anyway?</translation>
    </message>
    <message>
        <source>Dự án “%@” đang gửi ảnh live vào album này: xoá album sẽ dừng live, ảnh chụp tiếp chỉ lưu trên máy.</source>
        <translation>The project “%@” is sending live photos to this album: deleting it stops the live delivery, and later shots are only kept on this computer.</translation>
    </message>
    <message>
        <source>Không ghi được tệp “%@” — kiểm tra thư mục và dung lượng ổ đĩa</source>
        <translation>Could not write the file “%@” — check the folder and the free disk space</translation>
    </message>
    <message>
        <source>📩 Yêu cầu mới từ %@</source>
        <translation>📩 New request from %@</translation>
    </message>
    <message>
        <source>Đang tạo bản xem trước có watermark %lld/%lld…</source>
        <translation>Making watermarked previews %lld/%lld…</translation>
    </message>
    <message>
        <source>Link riêng</source>
        <translation>Private Links</translation>
    </message>
    <message>
        <source>Yêu cầu</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Chọn ảnh · đã chọn %lld</source>
        <translation>Select Photos · %lld selected</translation>
    </message>
    <message>
        <source>Ảnh trong album</source>
        <translation>Photos in the Album</translation>
    </message>
    <message>
        <source>Tất cả %lld</source>
        <translation>All %lld</translation>
    </message>
    <message>
        <source>♥ Khách chọn %lld</source>
        <translation>♥ Client Picks %lld</translation>
    </message>
    <message>
        <source>Bỏ chọn</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Xoá</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Xoá %lld</source>
        <translation>Remove %lld</translation>
    </message>
    <message>
        <source>Chép RAW %lld ảnh khách chọn</source>
        <translation>Copy RAW of %lld Client Picks</translation>
    </message>
    <message>
        <source> · ♥ khách đã chọn</source>
        <translation> · ♥ picked by a client</translation>
    </message>
    <message>
        <source>ngày còn lại</source>
        <translation>days left</translation>
    </message>
    <message>
        <source>giờ còn lại</source>
        <translation>hours left</translation>
    </message>
    <message>
        <source>phút còn lại</source>
        <translation>minutes left</translation>
    </message>
    <message numerus="yes">
        <source> (có %n ảnh khách đã tim)</source>
        <translation>
            <numerusform> (%n of them hearted by a client)</numerusform>
            <numerusform> (%n of them hearted by clients)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá %n ảnh khỏi album?</source>
        <translation>
            <numerusform>Remove %n photo from the album?</numerusform>
            <numerusform>Remove %n photos from the album?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đã chuyển %n ảnh vào Thùng rác Nimbra</source>
        <translation>
            <numerusform>Moved %n photo to the Nimbra trash</numerusform>
            <numerusform>Moved %n photos to the Nimbra trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Đang tải lên %n ảnh…</source>
        <translation>
            <numerusform>Uploading %n photo…</numerusform>
            <numerusform>Uploading %n photos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Xoá %n ảnh</source>
        <translation>
            <numerusform>Remove %n Photo</numerusform>
            <numerusform>Remove %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Tạo link riêng</source>
        <translation>New Private Link</translation>
    </message>
    <message>
        <source>Một link và mã QR chỉ có những ảnh đã chọn, cho một khách</source>
        <translation>One link and QR code with only the selected photos, for one guest</translation>
    </message>
    <message>
        <source>Yêu cầu của khách</source>
        <translation>Guest requests</translation>
    </message>
    <message>
        <source>Khách xem bản có watermark, chọn ♥ lấy ảnh hoặc 🖨 in rồi gửi kèm tên</source>
        <translation>Guests see watermarked copies, mark ♥ to receive or 🖨 to print, and send them with their name</translation>
    </message>
    <message>
        <source>Đang tắt · khách tải ảnh tự do qua link khách mời</source>
        <translation>Off · guests download freely from the guest link</translation>
    </message>
    <message>
        <source>Bật</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Chỉnh sửa album › Khách gửi yêu cầu lấy ảnh</source>
        <translation>Edit album › Guests send photo requests</translation>
    </message>
    <message>
        <source>Chưa có yêu cầu nào. Khách quét mã QR của album để chọn ảnh.</source>
        <translation>No requests yet. Guests scan the album&apos;s QR code to choose photos.</translation>
    </message>
    <message>
        <source>Sửa ảnh in</source>
        <translation>Edit Print Photos</translation>
    </message>
    <message>
        <source>Sửa ảnh lấy</source>
        <translation>Edit Photos to Receive</translation>
    </message>
    <message>
        <source>Từ chối…</source>
        <translation>Decline…</translation>
    </message>
    <message>
        <source>Chấp nhận, tạo link</source>
        <translation>Accept and Make a Link</translation>
    </message>
    <message>
        <source>Link &amp; mã QR</source>
        <translation>Link &amp; QR Code</translation>
    </message>
    <message>
        <source>Thao tác khác</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>Link riêng mới</source>
        <translation>New Private Link</translation>
    </message>
    <message>
        <source>Tên khách</source>
        <translation>Guest name</translation>
    </message>
    <message>
        <source>Ví dụ: Chị Hoa, bàn 2</source>
        <translation>For example: Ms Hoa, table 2</translation>
    </message>
    <message>
        <source>Lưu tên</source>
        <translation>Save Name</translation>
    </message>
    <message>
        <source>Mỗi khách một link và mã QR, chỉ thấy ảnh của mình</source>
        <translation>A link and QR code per guest, showing only their own photos</translation>
    </message>
    <message>
        <source>Chọn ảnh của một khách (hoặc chọn theo khuôn mặt), rồi tạo link và mã QR cho khách đó</source>
        <translation>Select one guest&apos;s photos (or select by face), then make a link and QR code for that guest</translation>
    </message>
    <message>
        <source>Chọn ảnh của một khách: bấm từng ảnh, hoặc Chọn theo khuôn mặt</source>
        <translation>Select one guest&apos;s photos: click each photo, or Select by Face</translation>
    </message>
    <message>
        <source>Đặt tên khách, bấm Tạo link riêng</source>
        <translation>Name the guest and click New Private Link</translation>
    </message>
    <message>
        <source>Đưa mã QR cho khách quét, hoặc gửi link</source>
        <translation>Let the guest scan the QR code, or send the link</translation>
    </message>
    <message>
        <source>Mã QR</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>Sửa ảnh</source>
        <translation>Edit Photos</translation>
    </message>
    <message>
        <source>Xoá link…</source>
        <translation>Delete Link…</translation>
    </message>
    <message>
        <source>Mã QR, chép link, sửa ảnh, xoá link</source>
        <translation>QR code, copy link, edit photos, delete link</translation>
    </message>
    <message>
        <source>Đã chép link riêng “%@”</source>
        <translation>Private link “%@” copied</translation>
    </message>
    <message>
        <source>Xoá link riêng “%@”?</source>
        <translation>Delete the private link “%@”?</translation>
    </message>
    <message>
        <source>Từ lúc này khách không mở được link và mã QR này. Ảnh vẫn còn trong album.</source>
        <translation>From now on the guest cannot open this link and QR code. The photos stay in the album.</translation>
    </message>
    <message>
        <source>Đã xoá link riêng “%@”</source>
        <translation>Private link “%@” deleted</translation>
    </message>
    <message>
        <source>Đã lưu %lld ảnh cho link “%@”</source>
        <translation>Saved %lld photos for the link “%@”</translation>
    </message>
    <message>
        <source>Đang lưu…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Lưu %lld ảnh</source>
        <translation>Save %lld Photos</translation>
    </message>
    <message>
        <source>%lld mới</source>
        <translation>%lld new</translation>
    </message>
    <message>
        <source>Từ chối yêu cầu của “%@”?</source>
        <translation>Decline the request from “%@”?</translation>
    </message>
    <message>
        <source>Trang của khách sẽ báo studio chưa duyệt; khách có thể gửi lại.</source>
        <translation>The guest&apos;s page will say the studio did not approve it; the guest can send it again.</translation>
    </message>
    <message>
        <source>Từ chối</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Chưa tải được ảnh để in — kiểm tra mạng</source>
        <translation>Could not download the photos to print — check the network</translation>
    </message>
    <message>
        <source>Đã lưu ảnh của “%@”</source>
        <translation>Saved the photos of “%@”</translation>
    </message>
    <message>
        <source>♥ %lld lấy · 🖨 %lld in</source>
        <translation>♥ %lld to receive · 🖨 %lld to print</translation>
    </message>
    <message>
        <source>✓ Đã gửi link</source>
        <translation>✓ Link sent</translation>
    </message>
    <message>
        <source>Đã từ chối</source>
        <translation>Declined</translation>
    </message>
    <message numerus="yes">
        <source>In %n ảnh</source>
        <translation>
            <numerusform>Print %n Photo</numerusform>
            <numerusform>Print %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Khách quét mã hoặc mở link: chỉ thấy %lld ảnh của mình</source>
        <translation>The guest scans the code or opens the link and sees only their %lld photos</translation>
    </message>
    <message>
        <source>Mã PIN của album: %@</source>
        <translation>Album PIN: %@</translation>
    </message>
    <message>
        <source>Đang tạo link cho %lld ảnh…</source>
        <translation>Making a link for %lld photos…</translation>
    </message>
    <message>
        <source>Đăng nhập tài khoản Velmora để tạo link riêng, rồi bấm Thử lại</source>
        <translation>Sign in to your Velmora account to make private links, then click Try Again</translation>
    </message>
    <message>
        <source>Khách</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Chụp hoặc chọn một ảnh rõ mặt khách: app chọn thêm các ảnh có khách đó (cần bật “Tìm bằng selfie” trong tuỳ chọn album)</source>
        <translation>Take or choose a clear photo of the guest&apos;s face: the app adds the photos of that guest (needs “Find by selfie” on in the album options)</translation>
    </message>
    <message>
        <source>Chọn theo khuôn mặt</source>
        <translation>Select by Face</translation>
    </message>
    <message>
        <source>Lấy một ảnh rõ mặt của khách: app tự chọn các ảnh có khách đó trong album. Ảnh chỉ xử lý trên máy này, không gửi đi, không lưu lại.</source>
        <translation>Take a clear photo of the guest&apos;s face: the app selects the album&apos;s photos of that guest. The photo is only processed on this computer, never sent or kept.</translation>
    </message>
    <message>
        <source>Chọn ảnh có sẵn</source>
        <translation>Choose a Photo</translation>
    </message>
    <message>
        <source>Một ảnh trong máy có mặt khách</source>
        <translation>A photo on this computer that shows the guest</translation>
    </message>
    <message>
        <source>Chọn một ảnh rõ mặt khách (ảnh trong album hoặc ảnh khác)</source>
        <translation>Choose a clear photo of the guest&apos;s face (from the album or elsewhere)</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Ảnh quá lớn (trên 50 MB) — chọn một ảnh rõ mặt khác</source>
        <translation>The photo is too large (over 50 MB) — choose another clear photo of the face</translation>
    </message>
    <message>
        <source>Đang đọc khuôn mặt các ảnh trong album trên máy này — lần đầu có thể mất một lúc</source>
        <translation>Reading the faces in the album&apos;s photos on this computer — the first time can take a while</translation>
    </message>
    <message>
        <source>Không thấy ảnh nào có khuôn mặt này trong album</source>
        <translation>No photo in the album shows this face</translation>
    </message>
    <message>
        <source>Đã chọn thêm %lld ảnh có khuôn mặt này</source>
        <translation>Selected %lld more photos with this face</translation>
    </message>
    <message>
        <source>Ảnh gửi khách xem và chọn trên Nimbra</source>
        <translation>Photos your clients view and pick on Nimbra</translation>
    </message>
    <message>
        <source>Xuất &amp; gửi lên</source>
        <translation>Export &amp; upload</translation>
    </message>
    <message>
        <source>Đang gửi, gửi cả thư mục lên Nimbra</source>
        <translation>Uploads in progress, send a whole folder to Nimbra</translation>
    </message>
    <message>
        <source>Studio của tôi</source>
        <translation>My studio</translation>
    </message>
    <message>
        <source>Tên, logo, liên hệ hiện trên trang khách</source>
        <translation>Name, logo and contacts on your client pages</translation>
    </message>
    <message>
        <source>Tài khoản &amp; dịch vụ</source>
        <translation>Account &amp; services</translation>
    </message>
    <message>
        <source>Email, Nimbra, Google Drive, xoá tài khoản</source>
        <translation>Email, Nimbra, Google Drive, delete account</translation>
    </message>
    <message>
        <source>Thư viện ảnh</source>
        <translation>Photo library</translation>
    </message>
    <message>
        <source>Mọi buổi chụp và ảnh</source>
        <translation>Every session and photo</translation>
    </message>
    <message>
        <source>Đăng xuất khỏi Velmora?</source>
        <translation>Sign out of Velmora?</translation>
    </message>
    <message>
        <source>Đăng xuất</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>Chụp tiếp vào phiên này</source>
        <translation>Keep shooting into this session</translation>
    </message>
    <message>
        <source>Giao khách: mã QR, ngày xoá, PIN…</source>
        <translation>Client delivery: QR code, deletion date, PIN…</translation>
    </message>
    <message>
        <source>Ảnh chụp có dây vào phiên này</source>
        <translation>Tethered shots into this session</translation>
    </message>
    <message>
        <source>Tải toàn bộ ảnh của album về máy, một file .zip</source>
        <translation>Download all of the album&apos;s photos to this computer as one .zip file</translation>
    </message>
    <message>
        <source>Bản 2048px</source>
        <translation>2048 px Copies</translation>
    </message>
    <message>
        <source>Bản gốc (full size)</source>
        <translation>Originals (Full Size)</translation>
    </message>
    <message>
        <source>Dùng webcam</source>
        <translation>Use the Webcam</translation>
    </message>
    <message>
        <source>Khách nhìn vào webcam, bạn bấm Chụp</source>
        <translation>The guest looks into the webcam, you click Capture</translation>
    </message>
    <message>
        <source>Xem lớn</source>
        <translation>View Large</translation>
    </message>
    <message>
        <source>Xem</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Giữ ảnh cũ, bỏ các ảnh này</source>
        <translation>Keep the old photos, drop these</translation>
    </message>
    <message>
        <source>♥ khách chọn</source>
        <translation>♥ client pick</translation>
    </message>
    <message>
        <source>Chờ chọn</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Chép link quản lý</source>
        <translation>Copy Management Link</translation>
    </message>
    <message>
        <source>Thêm ảnh</source>
        <translation>Add Photos</translation>
    </message>
    <message>
        <source>Đang thêm…</source>
        <translation>Adding…</translation>
    </message>
    <message numerus="yes">
        <source>Đang chuẩn bị %n ảnh…</source>
        <translation>
            <numerusform>Preparing %n item…</numerusform>
            <numerusform>Preparing %n items…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bỏ qua %n ảnh đã có trong album</source>
        <translation>
            <numerusform>Skipped %n photo already in the album</numerusform>
            <numerusform>Skipped %n photos already in the album</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ảnh cùng tên nhưng khác ảnh trong album — chưa tải lên</source>
        <translation>
            <numerusform>%n photo has the name of a different photo in the album — not uploaded yet</numerusform>
            <numerusform>%n photos have the names of different photos in the album — not uploaded yet</numerusform>
        </translation>
    </message>
    <message>
        <source>Chưa tải được album — kiểm tra mạng</source>
        <translation>Could not download the album — check the network</translation>
    </message>
    <message>
        <source>Không lưu được file zip — kiểm tra chỗ lưu và dung lượng ổ đĩa</source>
        <translation>Could not save the zip file — check the location and the free disk space</translation>
    </message>
    <message>
        <source>Đang tải album…</source>
        <translation>Downloading Album…</translation>
    </message>
    <message>
        <source>Tải cả album (.zip)</source>
        <translation>Download Album (.zip)</translation>
    </message>
    <message>
        <source> - bản gốc</source>
        <translation> - originals</translation>
    </message>
    <message>
        <source>Máy chủ báo lỗi (%lld)</source>
        <translation>The server reported an error (%lld)</translation>
    </message>
    <message>
        <source>Chưa cho phép dùng camera — bật trong Cài đặt hệ thống › Quyền riêng tư › Camera</source>
        <translation>The camera is not allowed — turn it on in the system settings under Privacy › Camera</translation>
    </message>
    <message>
        <source>Không mở được webcam</source>
        <translation>Could not open the webcam</translation>
    </message>
    <message>
        <source>Chưa chụp được — thử lại</source>
        <translation>No photo was taken — try again</translation>
    </message>
    <message>
        <source>Đang mở…</source>
        <translation>Opening…</translation>
    </message>
    <message>
        <source>Xem trên web</source>
        <translation>View on the Web</translation>
    </message>
    <message>
        <source>Mở trên %@, đăng nhập sẵn</source>
        <translation>Open on %@, already signed in</translation>
    </message>
    <message>
        <source>Đã chép link quản lý (đăng nhập lại khi mở)</source>
        <translation>Management link copied (sign in again when you open it)</translation>
    </message>
    <message>
        <source>Cộng đồng</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Tìm LUT ở Cộng đồng</source>
        <translation>Find LUTs in Community</translation>
    </message>
    <message>
        <source>Tìm preset ở Cộng đồng</source>
        <translation>Find Presets in Community</translation>
    </message>
    <message>
        <source>Nhập LUT</source>
        <translation>Import LUT</translation>
    </message>
    <message>
        <source>Chia sẻ</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Lưu preset</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Nhập preset</source>
        <translation>Import Preset</translation>
    </message>
    <message>
        <source>Xem tất cả</source>
        <translation>See All</translation>
    </message>
</context>
<context>
    <name>VideoButton</name>
    <message>
        <source>Dừng quay</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Quay video</source>
        <translation>Record Video</translation>
    </message>
</context>
<context>
    <name>ViewControls</name>
    <message>
        <source>Vừa khung (%1)</source>
        <translation>Fit (%1)</translation>
    </message>
    <message>
        <source>Trước</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh gốc (%1)</source>
        <translation>Hold to see the original (%1)</translation>
    </message>
    <message>
        <source>%1 — bấm để đổi: dưới ↔ cạnh trái</source>
        <translation>%1 — click to switch: bottom ↔ left</translation>
    </message>
    <message>
        <source>Thu nhỏ</source>
        <translation>Zoom Out</translation>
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
    <message>
        <source>Mở %1 hoặc %2 trên máy tính</source>
        <translation>Open %1 or %2 on a computer</translation>
    </message>
</context>
<context>
    <name>WiFiCameraBox</name>
    <message>
        <source>Đã nối qua Wi-Fi: %1</source>
        <translation>Connected over Wi-Fi: %1</translation>
    </message>
    <message>
        <source>Ngắt kết nối</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Huỷ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bấm cho phép trên màn hình máy ảnh…</source>
        <translation>Press allow on the camera&apos;s screen…</translation>
    </message>
    <message>
        <source>Đang tìm máy ảnh…</source>
        <translation>Looking for the camera…</translation>
    </message>
    <message>
        <source>Chụp</source>
        <translation>Shoot</translation>
    </message>
    <message>
        <source>Ảnh chụp bằng nút trong app tự về app (live view dừng vài giây lúc tải). Ảnh bấm trên máy chỉ lưu trên thẻ.</source>
        <translation>Shots taken with the button in the app come to the app by themselves (live view pauses a few seconds while they download). Shots taken on the camera stay on its card.</translation>
    </message>
    <message>
        <source>Đang nối… Nếu máy ảnh hỏi, chọn cho phép / ghép nối.</source>
        <translation>Connecting… If the camera asks, choose allow / pair.</translation>
    </message>
    <message>
        <source>Đang tìm…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Tìm máy ảnh</source>
        <translation>Find cameras</translation>
    </message>
    <message>
        <source>Kết nối</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Chưa thấy máy ảnh. Kiểm tra máy đã bật chế độ điều khiển qua Wi-Fi và thiết bị cùng Wi-Fi với máy ảnh (xem hướng dẫn).</source>
        <translation>No camera found yet. Check that the camera has Wi-Fi remote control turned on and that this device is on the same Wi-Fi as the camera (see the instructions).</translation>
    </message>
    <message>
        <source>Địa chỉ IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Ẩn hướng dẫn</source>
        <translation>Hide instructions</translation>
    </message>
    <message>
        <source>Cách bật Wi-Fi trên máy ảnh</source>
        <translation>How to turn on Wi-Fi on the camera</translation>
    </message>
</context>
<context>
    <name>WiFiSettingsSection</name>
    <message>
        <source>Cài đặt camera</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>Đang đọc thông số từ máy ảnh…</source>
        <translation>Reading the camera&apos;s settings…</translation>
    </message>
</context>
<context>
    <name>WorkspaceBar</name>
    <message>
        <source>Về danh sách dự án (%1)</source>
        <translation>Back to projects (%1)</translation>
    </message>
</context>
<context>
    <name>ZoomOverlay</name>
    <message>
        <source>Chạm vào phần cần phóng to hoặc thu nhỏ</source>
        <translation>Tap the part to enlarge or shrink</translation>
    </message>
</context>
<context>
    <name>velmora::ui::AlbumEditState</name>
    <message>
        <source>Khách chụp selfie, trang lọc ra ảnh có mình. Selfie không rời điện thoại khách. Tắt thì dữ liệu khuôn mặt bị xoá.</source>
        <translation>Guests take a selfie and the page finds the photos they are in. The selfie never leaves the guest&apos;s phone. Turning it off deletes the face data.</translation>
    </message>
    <message>
        <source>Khách xem bản watermark, chọn ảnh rồi gửi yêu cầu; bạn duyệt mới nhận ảnh đủ chất lượng.</source>
        <translation>Guests see watermarked copies, pick photos and send a request; they get full quality once you approve.</translation>
    </message>
    <message>
        <source>Chưa lưu được — kiểm tra mạng</source>
        <translation>Could not save — check the network</translation>
    </message>
</context>
<context>
    <name>velmora::ui::AlbumKeepMenu</name>
    <message>
        <source>ngày </source>
        <translation>on </translation>
    </message>
    <message>
        <source> (giữ nguyên)</source>
        <translation> (unchanged)</translation>
    </message>
    <message>
        <source>giữ nguyên</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>sau </source>
        <translation>after </translation>
    </message>
    <message>
        <source> tính từ hôm nay</source>
        <translation> from today</translation>
    </message>
    <message>
        <source>lâu nhất: đến ngày </source>
        <translation>longest: until </translation>
    </message>
</context>
<context>
    <name>velmora::ui::AlbumSettingsSummaryModel</name>
    <message>
        <source>Tự xoá ngày </source>
        <translation>Auto-deletes on </translation>
    </message>
    <message>
        <source>PIN </source>
        <translation>PIN </translation>
    </message>
    <message>
        <source>Không có PIN</source>
        <translation>No PIN</translation>
    </message>
    <message>
        <source>Đang đọc khuôn mặt </source>
        <translation>Reading faces </translation>
    </message>
    <message>
        <source>Tìm bằng selfie: bật</source>
        <translation>Selfie search: on</translation>
    </message>
</context>
<context>
    <name>velmora::ui::BackgroundState</name>
    <message>
        <source>Chưa chọn ảnh</source>
        <translation>No image chosen</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ColorPanelState</name>
    <message>
        <source>Lúc chụp: </source>
        <translation>As shot: </translation>
    </message>
</context>
<context>
    <name>velmora::ui::CopySheetState</name>
    <message>
        <source>Từ ảnh %1 (ảnh chọn đầu tiên)</source>
        <translation>From photo %1 (the first one selected)</translation>
    </message>
    <message>
        <source>Từ ảnh %1</source>
        <translation>From photo %1</translation>
    </message>
    <message>
        <source>Bắt đầu đồng bộ (%1)</source>
        <translation>Start Sync (%1)</translation>
    </message>
    <message>
        <source>Bắt đầu đồng bộ</source>
        <translation>Start Sync</translation>
    </message>
</context>
<context>
    <name>velmora::ui::DeliveredSectionState</name>
    <message>
        <source>Đã chép link ảnh đã chỉnh — gửi cho khách</source>
        <translation>Edited photos link copied — send it to the guests</translation>
    </message>
    <message>
        <source>Đã chép link chọn ảnh — khách thả tim những tấm muốn lấy</source>
        <translation>Selection link copied — guests heart the photos they want</translation>
    </message>
</context>
<context>
    <name>velmora::ui::EditBarState</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>velmora::ui::EditCentreState</name>
    <message>
        <source>Dải ảnh cạnh trái</source>
        <translation>Filmstrip on the Left</translation>
    </message>
    <message>
        <source>Dải ảnh ở dưới</source>
        <translation>Filmstrip at Bottom</translation>
    </message>
</context>
<context>
    <name>velmora::ui::EditHistoryState</name>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Lúc mở ảnh</source>
        <translation>When opened</translation>
    </message>
</context>
<context>
    <name>velmora::ui::InspectorState</name>
    <message>
        <source>Đồng bộ</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Đồng bộ %1</source>
        <translation>Sync %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Quần áo</source>
        <translation>Clothes</translation>
    </message>
</context>
<context>
    <name>velmora::ui::LUTPanelState</name>
    <message>
        <source>%1: chưa có trên máy này</source>
        <translation>%1: not on this computer</translation>
    </message>
    <message>
        <source>Chia sẻ LUT: một LUT bạn đã nhập lên cộng đồng</source>
        <translation>Share a LUT: one you imported, with the community</translation>
    </message>
    <message>
        <source>Nhập một LUT (.cube) của bạn trước khi chia sẻ</source>
        <translation>Import a LUT (.cube) of your own before sharing</translation>
    </message>
</context>
<context>
    <name>velmora::ui::LiveShareSectionState</name>
    <message>
        <source>Nimbra: </source>
        <translation>Nimbra: </translation>
    </message>
    <message>
        <source> ảnh</source>
        <translation> photos</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Full size</translation>
    </message>
    <message>
        <source>Đã chép link khách mời</source>
        <translation>Guest link copied</translation>
    </message>
    <message>
        <source>Đã chép link</source>
        <translation>Link copied</translation>
    </message>
</context>
<context>
    <name>velmora::ui::OriginalsRows</name>
    <message>
        <source>Trùng tên</source>
        <translation>Same name</translation>
    </message>
    <message>
        <source>Tên đã sửa</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>Theo số file</source>
        <translation>By file number</translation>
    </message>
</context>
<context>
    <name>velmora::ui::PresetPanelState</name>
    <message>
        <source>Đăng nhập để lưu preset vào tài khoản, dùng trên mọi máy</source>
        <translation>Sign in to save presets to your account and use them on every computer</translation>
    </message>
    <message>
        <source>Lưu vào tài khoản %1</source>
        <translation>Save to the account %1</translation>
    </message>
</context>
<context>
    <name>velmora::ui::RatingBarState</name>
    <message>
        <source>%1 — bấm lần nữa để bỏ</source>
        <translation>%1 — click again to clear</translation>
    </message>
    <message>
        <source>%1 (phím %2) — bấm lần nữa để bỏ</source>
        <translation>%1 (key %2) — click again to clear</translation>
    </message>
</context>
<context>
    <name>velmora::ui::SelectionSectionState</name>
    <message>
        <source>Đang tải lựa chọn…</source>
        <translation>Loading the picks…</translation>
    </message>
    <message>
        <source>Đã gửi </source>
        <translation>Sent </translation>
    </message>
    <message>
        <source>Đã chép link chọn ảnh — gửi cho cô dâu chú rể</source>
        <translation>Selection link copied — send it to the couple</translation>
    </message>
    <message>
        <source>Đã chọn </source>
        <translation>Selected </translation>
    </message>
    <message>
        <source> ảnh khách thích</source>
        <translation> photos the client liked</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ViewControlsState</name>
    <message>
        <source>Vừa</source>
        <translation>Fit</translation>
    </message>
</context>
</TS>
