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
</context>
</TS>
