<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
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
        <source>Giao</source>
        <translation>Intersect</translation>
    </message>
</context>
</TS>
