/*
 * Gives names to the integers that identify payment channels. The values are written out one by
 * one and are not consecutive, so inserting or reordering a line does not shift the others, and a
 * new channel needs its own explicit number.
 */
#pragma once

namespace sdk {

/// The publisher's identifiers of payment channels.
struct PayTypeDef {
  // The one negative value, so a test for numbers below zero picks out this channel, while 0
  // belongs to the next.
  static constexpr int PAY_TYPE_Free = -1;
  static constexpr int PAY_TYPE_NOFEE = 0;
  static constexpr int PAY_TYPE_QPAY = 1;
  static constexpr int PAY_TYPE_MM = 2;
  static constexpr int PAY_TYPE_CMGAME = 3;
  static constexpr int PAY_TYPE_UNI = 4;
  static constexpr int PAY_TYPE_UNIWo = 5;
  static constexpr int PAY_TYPE_CTEStore = 6;
  static constexpr int PAY_TYPE_Egame = 7;
  // 8 has no name here, nor has 12 further down, so a loop over the range would meet numbers
  // without a constant.
  static constexpr int PAY_TYPE_Telecom = 9;
  static constexpr int PAY_TYPE_AliPay = 10;
  static constexpr int PAY_TYPE_WXPay = 11;
  static constexpr int PAY_TYPE_NetPay = 13;
  // The numbering jumps from 13 to 100 and then runs without a gap to 116.
  static constexpr int PAY_TYPE_Amigo = 100;
  static constexpr int PAY_TYPE_Duoku = 101;
  static constexpr int PAY_TYPE_Kugou = 102;
  static constexpr int PAY_TYPE_360 = 103;
  static constexpr int PAY_TYPE_OPPO = 104;
  static constexpr int PAY_TYPE_Anzhi = 105;
  static constexpr int PAY_TYPE_Mi = 106;
  static constexpr int PAY_TYPE_Vivo = 107;
  static constexpr int PAY_TYPE_MiWeChat = 108;
  static constexpr int PAY_TYPE_Meizu = 109;
  static constexpr int PAY_TYPE_UC = 110;
  static constexpr int PAY_TYPE_Midas = 111;
  static constexpr int PAY_TYPE_GooglePlay = 112;
  static constexpr int PAY_TYPE_Huawei = 113;
  static constexpr int PAY_TYPE_YSDK = 114;
  static constexpr int PAY_TYPE_COOLPAD = 115;
  static constexpr int PAY_TYPE_AliGame = 116;
};

}  // namespace sdk
