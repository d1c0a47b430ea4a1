<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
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
    <name>Velmora</name>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khẩu độ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tốc độ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bù sáng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cân bằng trắng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lấy nét</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sáng tạo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thể thao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thủ công</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự động</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nắng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đèn flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nam cao tuổi</source>
        <translation type="unfinished"></translation>
        <source>Máy chủ báo lỗi (%1): %2</source>
        <translation>Server error (%1): %2</translation>
    </message>
    <message>
        <source>kiểm tra mạng</source>
        <translation>check your network</translation>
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
</context>
</TS>
