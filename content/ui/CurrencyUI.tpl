{
 "name": "CurrencyUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 9
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    0,
    500,
    0
   ],
   "components": [
    {
     "type": "UIAnchor",
     "side": "Top",
     "pixelOffset": [
      0,
      0
     ]
    }
   ],
   "children": [
    {
     "name": "Container",
     "position": [
      1330,
      0,
      0
     ],
     "children": [
      {
       "name": "FatigueContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "Currency_Fatigue"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "PowerContainer",
       "position": [
        -440,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "Currency_Power"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "GoldContainer",
       "position": [
        -220,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "Gold"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "DiamondContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "Diamond"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "CrossLeagueContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "CrossPoint"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "ConsortiaContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "ConsortiaCoin"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "ConsortiaTechPointContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "ConsortiaTechPoint"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "Arena",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ArenaPointContainer",
         "position": [
          -660,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 44,
           "spriteName": "Currency_Bg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "IconSprite",
           "position": [
            -70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "spriteName": "ArenaPoint"
            }
           ]
          },
          {
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 36,
             "spriteName": "Currency_NumberBg"
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 110,
               "height": 30,
               "fontSize": 20,
               "text": "0"
              }
             ]
            }
           ]
          },
          {
           "name": "AddButton",
           "position": [
            80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 36,
             "height": 36,
             "spriteName": "Currency_Add"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Pvp",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PvpStorePointContainer",
         "position": [
          -660,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 44,
           "spriteName": "Currency_Bg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "IconSprite",
           "position": [
            -70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "spriteName": "PvpPoint"
            }
           ]
          },
          {
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 36,
             "spriteName": "Currency_NumberBg"
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 110,
               "height": 30,
               "fontSize": 20,
               "text": "0"
              }
             ]
            }
           ]
          },
          {
           "name": "AddButton",
           "position": [
            80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 36,
             "height": 36,
             "spriteName": "Currency_Add"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ]
          }
         ]
        },
        {
         "name": "PvpTicketContainer",
         "position": [
          -440,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 44,
           "spriteName": "Currency_Bg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "IconSprite",
           "position": [
            -70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "spriteName": "PvpTicket"
            }
           ]
          },
          {
           "name": "BgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 36,
             "spriteName": "Currency_NumberBg"
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 110,
               "height": 30,
               "fontSize": 20,
               "text": "0"
              }
             ]
            }
           ]
          },
          {
           "name": "AddButton",
           "position": [
            80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 36,
             "height": 36,
             "spriteName": "Currency_Add"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "FestivalRMBContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "FestivalPointRMB"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "FestivalFreeContainer",
       "position": [
        -440,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "FestivalPointFree"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "LotteryStorePointContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "LotteryStorePoint"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "WarTokenContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WarToken"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "StylishContainer",
       "position": [
        -660,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 44,
         "spriteName": "Currency_Bg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "IconSprite",
         "position": [
          -70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "Stylish"
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 36,
           "spriteName": "Currency_NumberBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 30,
             "fontSize": 20,
             "text": "0"
            }
           ]
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "spriteName": "Currency_Add"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
